#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

/// Which placement survives a change of parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// Where a scene object stands, in space and in the hierarchy. Every object has exactly one, as its first component.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return mLocalPosition; }
    Quaternion LocalRotation() const { return mLocalRotation; }
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // In the world.
    Vector3 Position() const;
    Quaternion Rotation() const;
    /// The product of the scales up to the root, which is exact unless a rotation lies between uneven ones.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Matrix4 LocalToParent() const;
    /// Cached until this transform or an ancestor moves.
    const Matrix4& LocalToWorld() const;
    Vector3 PointToWorld(Vector3 localPoint) const;
    /// An axis that is scaled to zero gives 0.
    Vector3 PointToLocal(Vector3 worldPoint) const;

    Base::Ref<Transform> Parent() const;
    /// Makes this the last child of `parent`, or with null a root of its scene. Throws std::invalid_argument for the
    /// transform itself, a descendant, or a parent that is being destroyed.
    void SetParent(const Base::Ref<Transform>& parent, Keep keep = Keep::WorldPlacement);
    /// True for the transform itself too.
    bool IsWithin(const Transform& ancestor) const;

    int ChildCount() const;
    /// Throws std::out_of_range.
    Transform& Child(int index) const;
    /// A copy, which stays safe to walk while the hierarchy changes.
    std::vector<Base::Ref<Transform>> Children() const;
    /// Follows names separated by "/" through direct children, inactive ones included. The empty path is itself.
    Base::Ref<Transform> Find(std::string_view path);

    int SiblingIndex() const;
    /// The index is clamped, so 0 is first and any large number last.
    void SetSiblingIndex(int index);
    /// How often siblings have changed places anywhere, for those that keep an order over a whole tree.
    static std::uint64_t ReorderCount() { return sReorderCount; }

private:
    friend class SceneObject;

    template <class Value>
    void Move(Value& field, const Value& value);
    const Transform* ParentOrNull() const;
    void Invalidate();

    static inline std::uint64_t sReorderCount = 0;

    Vector3 mLocalPosition{0};
    Quaternion mLocalRotation = NoRotation;
    Vector3 mLocalScale{1};
    mutable Matrix4 mLocalToWorld{1};
    mutable bool mIsStale = true;  // When set, it is set on all descendants too.
};

}  // namespace Engine
