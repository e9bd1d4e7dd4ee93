#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Switches a referenced object on or off; an empty reference is skipped.
inline void setActive(const Ref<SceneObject>& ref, bool on) {
    if (SceneObject* o = ref.get()) o->setActive(on);
}

}  // namespace ch
