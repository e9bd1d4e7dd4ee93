#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace ch {

/// Weak handle to a scene object or a component. It reads as empty once its target is removed, so a
/// component can keep one across frames safely. Copies made while an object tree is cloned are
/// redirected into the clone when they point inside the original tree.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target ? target->life() : nullptr) {}
    Ref(T& target) : life_(target.life()) {}
    Ref(const Ref& other) : life_(CloneContext::remap(other.life_)) {}
    Ref(Ref&& other) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(CloneContext::remap(other.life())) {}
    Ref& operator=(const Ref& other) = default;
    Ref& operator=(Ref&& other) noexcept = default;
    Ref& operator=(T* target) {
        life_ = target ? target->life() : nullptr;
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        life_.reset();
        return *this;
    }

    T* get() const {
        if (!life_ || !life_->ptr) return nullptr;
        return static_cast<T*>(life_->ptr);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    void reset() { life_.reset(); }

    /// Same target (two empty references are equal).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    /// The target as another type when it is one.
    template <class U>
    U* as() const {
        return dynamic_cast<U*>(get());
    }

    const std::shared_ptr<ObjectLife>& life() const { return life_; }

  private:
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace ch
