#include "framework/fsm/FsmManager.h"

namespace Framework::Fsm {

std::shared_ptr<FsmBase> FsmManager::GetFsm(Base::Type ownerType, std::string_view name) const {
    const auto found = mFsms.find(FsmBase::FullNameOf(ownerType, name));
    return found == mFsms.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<FsmBase>> FsmManager::GetAllFsms() const {
    std::vector<std::shared_ptr<FsmBase>> all;
    for (const auto& [key, fsm] : mFsms) all.push_back(fsm);
    return all;
}

void FsmManager::CheckFree(const std::string& key) const {
    if (mFsms.contains(key)) throw FrameworkException(Base::Format("Already exist FSM '{0}'.", key));
}

void FsmManager::Add(std::shared_ptr<FsmBase> fsm) {
    auto key = fsm->FullName();
    CheckFree(key);  // A state's OnInit may have taken it.
    mFsms.emplace(std::move(key), std::move(fsm));
}

bool FsmManager::DestroyFsm(std::shared_ptr<FsmBase> fsm) {
    if (!fsm) throw FrameworkException("FSM is invalid.");
    const auto held = shared_from_this();
    const auto key = fsm->FullName();
    if (!fsm->Destroy()) return false;
    if (const auto found = mFsms.find(key); found != mFsms.end() && found->second == fsm) mFsms.erase(found);
    return true;
}

void FsmManager::Shutdown() {
    while (!mFsms.empty()) {
        if (!DestroyFsm(mFsms.front().second)) mFsms.erase(mFsms.begin());
    }
}

}  // namespace Framework::Fsm
