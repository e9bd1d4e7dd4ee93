#pragma once

#include <utility>

namespace ch {

/// Engine-side state held inside a component that must not travel with a copy: a spawned copy of a
/// component starts with a fresh, default value instead of sharing the original's Bullet objects.
template <class T>
class Transient {
  public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) { return *this; }

    /// Back to the default value (an object leaving the physics).
    void reset() { value_ = T{}; }

    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

  private:
    T value_{};
};

}  // namespace ch
