#pragma once

#include <memory>

namespace ch {

/// Engine-side state held by a component that must not travel with a copy: a spawned copy of a
/// component starts with a fresh, default value instead of sharing the original's Bullet objects.
///
/// The value lives behind a pointer so that the public headers need not know its type (the Bullet
/// objects stay inside platform/physics/). A class holding one defines its constructors and
/// destructor where `T` is complete.
template <class T>
class Transient {
  public:
    Transient() : value_(std::make_unique<T>()) {}
    Transient(const Transient&) : value_(std::make_unique<T>()) {}
    Transient& operator=(const Transient&) { return *this; }
    ~Transient() = default;

    /// Back to the default value (an object leaving the physics).
    void reset() { *value_ = T{}; }

    T* operator->() { return value_.get(); }
    const T* operator->() const { return value_.get(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }

  private:
    std::unique_ptr<T> value_;
};

}  // namespace ch
