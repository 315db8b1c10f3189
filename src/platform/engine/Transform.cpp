/*
 * Places an object relative to its parent and derives world values on demand. Setters go through
 * Move, which marks the cached matrices of the object and its descendants as stale; LocalToWorld
 * rebuilds them when asked. The tree itself belongs to SceneObject, so parents, children and order
 * are read from the owner, and SetParent ends in its Reparent.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Scene.h"

namespace Engine {
namespace {

// A zero divisor gives 0 instead of infinity or NaN: (6, 5, 4) by (2, 0, 4) is (3, 0, 1).
Vector3 Divided(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

// An equal value causes no callback. The matrices are marked before OnMoved, so that callbacks
// read the new placement. Only the owner's components are told, not those of its descendants.
template <class Value>
void Transform::Move(Value& field, const Value& value) {
    if (field == value) return;
    field = value;
    Invalidate();
    Owner().NotifyOwn(&Component::OnMoved);
}

void Transform::SetLocalPosition(Vector3 position) {
    Move(mLocalPosition, position);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    Move(mLocalRotation, rotation);
}

void Transform::SetLocalScale(Vector3 scale) {
    Move(mLocalScale, scale);
}

void Transform::Invalidate() {
    // Rebuilding a matrix rebuilds its ancestors' first, so below a stale transform all are stale
    // already and the walk can stop.
    if (std::exchange(mIsStale, true)) return;
    for (const auto& child : Owner().mChildren) child->Transform().Invalidate();
}

const Transform* Transform::ParentOrNull() const {
    const auto* parent = Owner().mParent;
    return parent ? &parent->Transform() : nullptr;
}

Vector3 Transform::Position() const {
    return LocalToWorld()[3];
}

Quaternion Transform::Rotation() const {
    const auto* parent = ParentOrNull();
    return parent ? parent->Rotation() * mLocalRotation : mLocalRotation;
}

// Multiplies axis by axis and takes no account of rotations in between.
Vector3 Transform::WorldScale() const {
    const auto* parent = ParentOrNull();
    return parent ? parent->WorldScale() * mLocalScale : mLocalScale;
}

void Transform::SetPosition(Vector3 position) {
    const auto* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const auto* parent = ParentOrNull();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// Scales first, then rotates, then moves. With scale 2, a quarter turn about z and position (5, 0,
// 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Matrix4 Transform::LocalToParent() const {
    auto matrix = glm::mat4_cast(mLocalRotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= mLocalScale[axis];
    matrix[3] = Vector4(mLocalPosition, 1);
    return matrix;
}

const Matrix4& Transform::LocalToWorld() const {
    if (mIsStale) {
        const auto* parent = ParentOrNull();
        mLocalToWorld = parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
        mIsStale = false;
    }
    return mLocalToWorld;
}

Vector3 Transform::PointToWorld(Vector3 localPoint) const {
    return LocalToWorld() * Vector4(localPoint, 1);
}

// Undoes the steps of LocalToParent in reverse, from the root down. It does not invert the matrix,
// which has no inverse when a scale is 0; such an axis gives 0.
Vector3 Transform::PointToLocal(Vector3 worldPoint) const {
    const auto* parent = ParentOrNull();
    const auto inParent = parent ? parent->PointToLocal(worldPoint) : worldPoint;
    return Divided(glm::inverse(mLocalRotation) * (inParent - mLocalPosition), mLocalScale);
}

Base::Ref<Transform> Transform::Parent() const {
    auto* parent = Owner().mParent;
    return parent ? &parent->Transform() : nullptr;
}

void Transform::SetParent(const Base::Ref<Transform>& parent, Keep keep) {
    auto& object = Owner();
    auto* parentObject = parent ? &parent->Owner() : nullptr;
    if (object.mIsDying || parentObject == object.mParent) return;
    // A cycle would make every walk up the parents endless.
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument(
            Base::Format("'{0}' can not become a child of itself or of its descendant.", Name()));
    }
    SceneObject::CheckParent(parentObject);

    // All three world values are read before the first local one is written, since they depend on
    // those. A world x of 10 below an unrotated parent at 4 with scale 2 becomes a local 3. The
    // fields are set directly, as Link marks the matrices and OnMoved follows below.
    if (keep == Keep::WorldPlacement) {
        const auto position = Position();
        const auto rotation = Rotation();
        const auto scale = WorldScale();
        mLocalPosition = parent ? parent->PointToLocal(position) : position;
        mLocalRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
        mLocalScale = parent ? Divided(scale, parent->WorldScale()) : scale;
    }
    // Taken before the move, so that an object without a new parent becomes a root of the scene it
    // was in.
    const auto scene = object.Scene();
    object.Reparent(parentObject, scene ? scene.Get() : &Scenes::Active());
    if (keep == Keep::WorldPlacement) object.NotifyOwn(&Component::OnMoved);
}

bool Transform::IsWithin(const Transform& ancestor) const {
    for (const auto* transform = this; transform; transform = transform->ParentOrNull()) {
        if (transform == &ancestor) return true;
    }
    return false;
}

int Transform::ChildCount() const {
    return static_cast<int>(Owner().mChildren.size());
}

Transform& Transform::Child(int index) const {
    // A negative index turns into a huge one, and at() throws std::out_of_range for it.
    return Owner().mChildren.at(static_cast<std::size_t>(index))->Transform();
}

std::vector<Base::Ref<Transform>> Transform::Children() const {
    std::vector<Base::Ref<Transform>> children;
    for (const auto& child : Owner().mChildren) children.emplace_back(child->Transform());
    return children;
}

// An empty path ends the descent. When a child matches but the rest is not found below it, the
// next child of the same name is tried.
Base::Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto name = path.substr(0, path.find('/'));
    for (const auto& child : Owner().mChildren) {
        if (child->Name() != name) continue;
        if (auto found = child->Transform().Find(path.substr(std::min(name.size() + 1, path.size())))) return found;
    }
    return nullptr;
}

// Needs an object with a parent or a scene; without either there is no list to look in.
int Transform::SiblingIndex() const {
    const auto& siblings = *Owner().Siblings();
    return static_cast<int>(std::ranges::find(siblings, Base::Share(Owner())) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = *Owner().Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Those in between move up by one place. In A, B, C, D, moving A to 2 gives B, C, A, D, and
    // moving D to 1 gives A, D, B, C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    ++sReorderCount;
    if (auto* parent = Owner().mParent) parent->NotifyOwn(&Component::OnChildrenChanged);
}

}  // namespace Engine
