#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace ch {

class CharacterBody;
class Collider;
class SceneObject;
class Transform;

/// A collider touched by a character body's move, delivered to the body's object synchronously, before
/// `CharacterBody::move` returns.
struct CharacterHit {
    Ref<Collider> collider;   ///< What was touched.
    Ref<CharacterBody> body;  ///< The body that moved.
    Vector3 point;            ///< World contact point on the touched surface (metres).
    Vector3 normal;           ///< Unit surface normal, pointing towards the body.
    Vector3 moveDirection;    ///< Unit direction of the pass that touched it.
    float moveLength = 0;     ///< Metres travelled in that pass before the touch.

    /// The touched collider's object (null once it is gone).
    SceneObject* object() const;
    Transform* transform() const;
};

}  // namespace ch
