#pragma once

#include <tsl/ordered_map.h>

#include "framework/base/FrameworkModule.h"
#include "framework/fsm/IFsmManager.h"

namespace Framework::Fsm {

/// The module of the finite-state machines.
class FsmManager final : public FrameworkModule, public IFsmManager {
public:
    int Count() const override { return static_cast<int>(mFsms.size()); }
    std::shared_ptr<FsmBase> GetFsm(Base::Type ownerType, std::string_view name) const override;
    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override;
    bool DestroyFsm(std::shared_ptr<FsmBase> fsm) override;

private:
    void Shutdown() override;
    void CheckFree(const std::string& key) const override;
    void Add(std::shared_ptr<FsmBase> fsm) override;

    tsl::ordered_map<std::string, std::shared_ptr<FsmBase>> mFsms;
};

}  // namespace Framework::Fsm
