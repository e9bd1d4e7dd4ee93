/*
 * Keeps the active clone contexts of each thread as a nested chain, through which copied objects
 * take their reserved life records and copied references find them.
 */
#include "platform/core/Object.h"

namespace ch {

namespace {
thread_local CloneContext* g_activeClone = nullptr;
}

CloneContext::CloneContext() : previous_(g_activeClone) {
    g_activeClone = this;
}

CloneContext::~CloneContext() {
    g_activeClone = previous_;
}

std::shared_ptr<ObjectLife> CloneContext::reserve(const std::shared_ptr<ObjectLife>& original) {
    auto& slot = map_[original.get()];
    if (!slot) slot = std::make_shared<ObjectLife>();
    return slot;
}

CloneContext* CloneContext::active() {
    return g_activeClone;
}

std::shared_ptr<ObjectLife> CloneContext::remap(const std::shared_ptr<ObjectLife>& original) {
    if (!g_activeClone || !original) return original;
    auto it = g_activeClone->map_.find(original.get());
    return it != g_activeClone->map_.end() ? it->second : original;
}

Object::Object(const Object& original) {
    std::shared_ptr<ObjectLife> mapped = CloneContext::remap(original.life_);
    // An unchanged result means nothing was reserved; sharing the original's life would make its
    // references point at the copy, so a fresh one is made.
    life_ = mapped != original.life_ ? mapped : std::make_shared<ObjectLife>();
    life_->ptr = this;
}

}  // namespace ch
