#include "framework/fsm/FsmBase.h"

#include <algorithm>

#include "base/ScopeExit.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Fsm {
namespace {

std::string_view CheckedDataName(std::string_view name) {
    if (name.empty()) throw FrameworkException("Data name is invalid.");
    return name;
}

}  // namespace

std::string FsmBase::FullNameOf(Base::Type ownerType, std::string_view name) {
    if (!ownerType) throw FrameworkException("Owner type is invalid.");
    return Base::Format("{0}.{1}", ownerType.Name(), name);
}

void FsmBase::Init(std::string_view name, const std::vector<State>& states) {
    if (states.empty()) throw FrameworkException("FSM states is invalid.");
    mName = name;
    mIsDestroyed = false;
    for (const auto& state : states) {
        if (!state) throw FrameworkException("FSM states is invalid.");
        if (!Add(state)) {
            throw FrameworkException(
                Base::Format("FSM '{0}' state '{1}' is already exist.", FullName(), state->GetType().Name()));
        }
    }
}

FsmBase::State FsmBase::Find(Base::Type stateType) const {
    const auto found = std::ranges::find_if(mStates, [&](const State& state) { return state->GetType() == stateType; });
    return found == mStates.end() ? nullptr : *found;
}

FsmBase::State FsmBase::FindChecked(Base::Type stateType) const {
    if (!stateType) throw FrameworkException("State type is invalid.");
    if (!stateType.IsAssignableTo(StateBaseType())) {
        throw FrameworkException(Base::Format("State type '{0}' is invalid.", stateType.Name()));
    }
    return Find(stateType);
}

void FsmBase::Start(Base::Type stateType) {
    if (IsRunning()) throw FrameworkException("FSM is running, can not start again.");
    const auto state = FindChecked(stateType);
    if (!state || state->mIsLeaving) {
        throw FrameworkException(
            Base::Format("FSM '{0}' can not start state '{1}' which is not exist.", FullName(), stateType.Name()));
    }
    mCurrentState = state;
    state->OnEnter();
}

void FsmBase::ChangeState(Base::Type stateType) {
    if (!IsRunning()) throw FrameworkException("Current state is invalid.");
    auto next = FindChecked(stateType);
    if (!next || next->mIsLeaving) {
        throw FrameworkException(
            Base::Format("FSM '{0}' can not change state to '{1}' which is not exist.", FullName(), stateType.Name()));
    }
    const Base::Lifetime thisUse(*this);
    std::exchange(mCurrentState, std::move(next))->OnExit(false);
    if (thisUse.IsAlive()) State(mCurrentState)->OnEnter();
}

bool FsmBase::Add(const State& state) {
    if (!state || mIsDestroyed || Find(state->GetType())) return false;
    mStates.push_back(state);
    state->mFsm = this;
    state->OnInit();
    return true;
}

// The state is listed until its OnDestroy returns, and stays listed when that throws. Meanwhile it can not be entered
// or removed again, and a destruction of the machine leaves it out.
bool FsmBase::Remove(Base::Type stateType) {
    const auto state = Find(stateType);
    if (!state || state == mCurrentState || mIsDestroying || state->mIsLeaving) return false;
    const Base::Lifetime thisUse(*this);
    {
        state->mIsLeaving = true;
        const Base::ScopeExit left([&] { state->mIsLeaving = false; });
        state->OnDestroy();
    }
    if (thisUse.IsAlive()) std::erase(mStates, state);
    return true;
}

bool FsmBase::HasData(std::string_view name) const {
    return mDatas.contains(CheckedDataName(name));
}

std::shared_ptr<IReference> FsmBase::GetData(std::string_view name) const {
    const auto found = mDatas.find(CheckedDataName(name));
    return found == mDatas.end() ? nullptr : found->second;
}

void FsmBase::SetData(std::string_view name, std::shared_ptr<IReference> data) {
    auto old = std::exchange(mDatas[std::string(CheckedDataName(name))], data);
    if (old && old != data) ReferencePool::Release(std::move(old));
}

bool FsmBase::RemoveData(std::string_view name) {
    const auto found = mDatas.find(CheckedDataName(name));
    if (found == mDatas.end()) return false;
    if (auto old = std::move(mDatas.extract(found).mapped())) ReferencePool::Release(std::move(old));
    return true;
}

// The hooks run before the release, which would cut the states off from their machine and its owner.
bool FsmBase::Destroy() {
    if (mIsDestroying || mIsDestroyed) return false;
    {
        mIsDestroying = true;
        const Base::ScopeExit done([this] { mIsDestroying = false; });
        if (const auto current = mCurrentState) current->OnExit(true);
        for (std::size_t i = 0; i < mStates.size(); ++i) {
            if (const auto state = mStates[i]; !state->mIsLeaving) state->OnDestroy();
        }
    }
    ReferencePool::Release(Base::Share(*this));
    return true;
}

void FsmBase::Clear() {
    mName.clear();
    mIsDestroyed = true;
    const auto states = std::exchange(mStates, {});
    mCurrentState = nullptr;
    for (auto& [name, data] : std::exchange(mDatas, {})) {
        if (data) ReferencePool::Release(std::move(data));
    }
}

}  // namespace Framework::Fsm
