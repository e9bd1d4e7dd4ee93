#pragma once

#include <memory>
#include <unordered_map>

namespace ch {

class Object;

/// Shared life record of an engine object: `ptr` is cleared when the object is removed, which is how
/// every weak reference to it learns that it is gone.
struct ObjectLife {
    Object* ptr = nullptr;
};

/// While a copy of an object tree is made, maps the life of every original to the life of its copy so
/// that references pointing inside the original end up pointing inside the copy.
class CloneContext {
  public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    /// Reserves the copy's life for an original.
    std::shared_ptr<ObjectLife> reserve(const std::shared_ptr<ObjectLife>& original);
    static CloneContext* active();
    /// The copy's life when `original` is part of the tree being copied, else `original` itself.
    static std::shared_ptr<ObjectLife> remap(const std::shared_ptr<ObjectLife>& original);

  private:
    std::unordered_map<const ObjectLife*, std::shared_ptr<ObjectLife>> map_;
    CloneContext* previous_ = nullptr;
};

/// Base of scene objects and components: gives them a life record that references can watch.
class Object {
  public:
    Object() : life_(std::make_shared<ObjectLife>()) { life_->ptr = this; }
    /// A copy takes the life reserved for it by an active clone, or a fresh one.
    Object(const Object& original);
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (life_ && life_->ptr == this) life_->ptr = nullptr;
    }

    const std::shared_ptr<ObjectLife>& life() const { return life_; }

  protected:
    /// Takes a life reserved in advance (objects made by a clone).
    explicit Object(std::shared_ptr<ObjectLife> life) : life_(std::move(life)) {
        if (!life_) life_ = std::make_shared<ObjectLife>();
        life_->ptr = this;
    }
    /// Marks the object as gone for every reference while its memory still exists.
    void expire() {
        if (life_) life_->ptr = nullptr;
    }

  private:
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace ch
