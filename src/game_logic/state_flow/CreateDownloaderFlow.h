#pragma once

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// For the play logic: goes on to the download when any file of the package is missing, whatever its tags.
class CreateDownloaderFlow final : public LauncherFlow {
public:
    void CreateDownloader();

private:
    void OnEnter() override;
};

}  // namespace GameLogic
