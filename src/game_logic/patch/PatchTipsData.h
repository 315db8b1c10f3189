#pragma once

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "game_logic/localization/LocalizationDefine.h"

namespace GameLogic {

/// Which buttons a dialog shows. `TwoBtnExchange` shows neither.
enum class TipsType : std::int32_t { OneConfirmBtn = 0, OneCancelBtn = 1, TwoBtn = 2, TwoBtnExchange = 3 };

/// A request for the launcher's dialog. The labels default to "retry" and "quit" in the current language.
struct PatchTipsData {
    TipsType Type = TipsType::OneConfirmBtn;
    /// Empty hides the title.
    std::string Title;
    std::string Content;
    std::string ConfirmText = LocalizationDefine::GetInstance().k_1001003();
    std::string CancelAText = LocalizationDefine::GetInstance().k_1001004();
    /// Carried, but not applied.
    std::string ConfirmImage;
    std::string CancelImage;
    Base::Action ConfirmAction;
    /// Also run by the close button.
    Base::Action CancelAction;
    bool showCloseUIBtn = false;
    /// Nothing waits for its answer, so it gives way to any other request.
    bool IsReminder = false;
};

}  // namespace GameLogic
