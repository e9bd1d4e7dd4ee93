#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The component of type T on the object a field refers to; none when the object is gone.
template <class T>
T* componentOn(const Ref<SceneObject>& ref) {
    SceneObject* o = ref.get();
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace ch
