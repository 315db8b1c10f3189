#pragma once

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Brings the manifest of each package to the version that the CDN named.
class UpdateManifestFlow final : public LauncherFlow {
public:
    Base::Task UpdateManifest();

private:
    void OnEnter() override;

    bool mHasFailed = false;
};

}  // namespace GameLogic
