/*
 * Keeps a table of bone names and their objects. `RefreshBones` fills it through `FindBone`, which
 * searches a cached list of the model's transforms, while `GetBindPoint` looks only in the table.
 */
#include "quorvel/ActorBonesInfo.h"

#include <algorithm>

namespace Quorvel {

Base::Ref<Engine::SceneObject> ActorBonesInfo::GetBindPoint(std::string_view boneName) const {
    const auto found = std::ranges::find(BonesInfo, boneName, &BoneInfoData::BoneName);
    return found == BonesInfo.end() ? nullptr : found->BoneObj;
}

void ActorBonesInfo::RefreshBones(const std::vector<std::string>& bones) {
    if (BonesInfo.size() < bones.size()) BonesInfo.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Name and object change together, so a miss keeps the old pair, or an empty name with
        // null in a new entry.
        if (const auto bone = FindBone(bones[i])) BonesInfo[i] = {bones[i], bone};
    }
}

Base::Ref<Engine::SceneObject> ActorBonesInfo::FindBone(std::string_view name) {
    if (name == "self") return Owner();
    if (mAllBones.empty()) mAllBones = Owner().GetComponentsInTree<Engine::Transform>(Engine::Inactive::Include);
    for (const auto& bone : mAllBones) {
        if (bone && bone->Name() == name) return bone->Owner();
    }
    return nullptr;
}

}  // namespace Quorvel
