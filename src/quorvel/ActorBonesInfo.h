#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Quorvel {

/// The named attachment points of a character model.
class ActorBonesInfo final : public Engine::Component {
public:
    struct BoneInfoData {
        std::string BoneName;
        Base::Ref<Engine::SceneObject> BoneObj;

        BOOST_DESCRIBE_CLASS(BoneInfoData, (), (BoneName, BoneObj), (), ())
    };

    /// The object of the first entry with that name, or null.
    Base::Ref<Engine::SceneObject> GetBindPoint(std::string_view boneName) const;
    /// Points entry i at the bone `bones[i]`, growing the table as needed; a name that is not found leaves its entry as
    /// it is. "self" is the model. Only the bones that were there at the first call are seen.
    void RefreshBones(const std::vector<std::string>& bones);

    std::vector<BoneInfoData> BonesInfo;

private:
    Base::Ref<Engine::SceneObject> FindBone(std::string_view name);

    std::vector<Base::Ref<Engine::Transform>> mAllBones;

    BOOST_DESCRIBE_CLASS(ActorBonesInfo, (), (BonesInfo), (), ())
};

}  // namespace Quorvel
