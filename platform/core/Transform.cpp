/*
 * Stores each node's local pose and derives world position, rotation, scale and matrix from it on
 * demand. Writes travel down the tree: markDirty flags the node and its descendants and tells the
 * world that they moved. Reads travel up: refresh first brings the parent up to date, then
 * combines its cached values with the local ones. World-space setters convert into the parent's
 * space before storing. Re-parenting edits the parent link and the sibling list together, then
 * marks the subtree so that no stale world pose remains.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace ch {

namespace {
bool finite(Vector3 v) {
    return v.isFinite();
}
Vector3 safeDivide(Vector3 a, Vector3 b) {
    return {Mathf::SafeDiv(a.x, b.x, a.x), Mathf::SafeDiv(a.y, b.y, a.y), Mathf::SafeDiv(a.z, b.z, a.z)};
}
}  // namespace

// Children stay alive as roots; their back pointers are cleared because children_ does not own
// them.
Transform::~Transform() {
    detachFromParent();
    if (!children_.empty()) ++hierarchyVersion_;
    for (Transform* c : children_)
        c->parent_ = nullptr;
}

// Leaves cached poses and the active state as they were, so a caller that keeps the node in use
// has to mark it dirty itself, as setParent does.
void Transform::detachFromParent() {
    if (!parent_) return;
    ++hierarchyVersion_;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

bool Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return false;
    // Keeps a tree either all template or all live.
    if (newParent && newParent->owner_.isTemplate() != owner_.isTemplate()) return false;
    // Read before the links change, because afterwards a refresh would go through the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    detachFromParent();
    parent_ = newParent;
    ++hierarchyVersion_;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->inverseTransformPoint(wp);
            localRotation_ = Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * wr);
            localScale_ = safeDivide(ws, parent_->lossyScale());
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    dirty_ = false;  // force the recursion below to reach every descendant
    movedFlag_ = false;
    markDirty();
    // The new ancestors may be inactive, which changes whether this subtree counts as active.
    owner_.refreshActiveInHierarchy();
    return true;
}

// Takes the first child that matches each part and does not backtrack: with two children named
// Rig, "Rig/Hips" gives null if only the second has Hips. An empty path gives null, and a trailing
// slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::findDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_.name() == name) return c;
        if (Transform* t = c->findDeep(name)) return t;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setAsFirstSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    const auto it = std::find(s.begin(), s.end(), this);
    // Rotating keeps the others in order: [A, B, C] with this at C becomes [C, A, B].
    if (it != s.end()) std::rotate(s.begin(), it, it + 1);
}

void Transform::setLocalPosition(Vector3 p) {
    if (!finite(p)) return owner_.world().poseWriteRefused();
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(Quaternion q) {
    if (!q.isFinite()) return owner_.world().poseWriteRefused();
    localRotation_ = Quaternion::Normalize(q);
    markDirty();
}

void Transform::setLocalScale(Vector3 s) {
    if (!finite(s)) return owner_.world().poseWriteRefused();
    localScale_ = s;
    markDirty();
}

Vector3 Transform::position() const {
    refresh();
    return worldPosition_;
}

void Transform::setPosition(Vector3 p) {
    if (!finite(p)) return owner_.world().poseWriteRefused();
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    markDirty();
}

Quaternion Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(Quaternion q) {
    if (!q.isFinite()) return owner_.world().poseWriteRefused();
    q = Quaternion::Normalize(q);
    localRotation_ = parent_ ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * q) : q;
    markDirty();
}

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
    setRotation(q);
    setPosition(p);
}

Vector3 Transform::lossyScale() const {
    refresh();
    return lossyScale_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    refresh();
    return matrix_;
}

void Transform::translate(Vector3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vector3 eulerDegrees, Space space) {
    Quaternion e = Quaternion::Euler(eulerDegrees);
    // Right multiplication turns about the node's own axes, left multiplication about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * e);
    else
        setRotation(e * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self)
        setLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else
        setRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: point (1,0,0), position (3,0,0) and 180 degrees about y
    // give (1,0,0) + (-2,0,0) = (-1,0,0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // Closer than 1e-6 there is no usable direction, so the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(d, worldUp));
}

bool Transform::takeMoved() {
    refresh();
    bool moved = movedFlag_;
    movedFlag_ = false;
    return moved;
}

void Transform::markDirty() {
    // A node that is dirty and flagged as moved already has every descendant dirty and flagged.
    if (dirty_ && movedFlag_) return;
    dirty_ = true;
    // A read clears dirty_ but not movedFlag_, so several writes with reads between them report a
    // single move until takeMoved or setParent clears the flag.
    if (!movedFlag_) {
        movedFlag_ = true;
        owner_.world().poseChanged(owner_);
    }
    for (Transform* c : children_)
        c->markDirty();
}

// Climbs only to the first clean ancestor, since a clean node implies clean ancestors. The caches
// are mutable, so const getters can fill them.
void Transform::refresh() const {
    if (!dirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->refresh();
        worldRotation_ = Quaternion::Normalize(parent_->worldRotation_ * localRotation_);
        matrix_ = parent_->matrix_ * local;
        // Multiplies axis by axis and ignores rotation: a parent scale of (2,2,2) over a local
        // (1,3,1) gives (2,6,2).
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
    } else {
        worldRotation_ = localRotation_;
        matrix_ = local;
        lossyScale_ = localScale_;
    }
    worldPosition_ = matrix_.getPosition();
    dirty_ = false;
}

}  // namespace ch
