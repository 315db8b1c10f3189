#pragma once

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// For the play logic: copies the bundles that ship in the client into the cache.
class UnpackAssetFlow final : public LauncherFlow {
public:
    Base::Task UnpackAssets();
    void FinishUnpackAssets();

private:
    void OnEnter() override;

    static constexpr int _maxUnpackFiles = 5;
    static constexpr int _retryTimes = 3;
    bool _isSuccess = false;
};

}  // namespace GameLogic
