#pragma once

#include "framework/localization/ILocalizationManager.h"
#include "framework/setting/ISettingManager.h"
#include "framework/ui/ModuleBase.h"
#include "game_logic/common/GameDefine.h"

namespace Sample {

/// A logic module, which every window can reach: the player's language, stored where the launcher looks for it too.
class LanguageChoice final : public Framework::UI::ModuleBase {
public:
    void LoadTexts() {
        const auto stored = static_cast<Language>(mSettings->GetInt(GameLogic::GameDefine::UserInfo, "Language"));
        Choose(stored == Language::English ? stored : Language::Japanese);
        mLocalization->LoadBasicConfig(GameLogic::GameDefine::PackageName, "Texts");
    }

    /// Every localized text, image and sound follows by itself.
    void Switch() {
        Choose(mLocalization->CurrentLanguage() == Language::English ? Language::Japanese : Language::English);
    }

private:
    using Language = Framework::Localization::Language;

    void Choose(Language language) {
        mSettings->SetInt(GameLogic::GameDefine::UserInfo, "Language", static_cast<int>(language));
        mLocalization->SetCurrentLanguage(language);
    }

    Framework::ModuleRef<Framework::Localization::ILocalizationManager> mLocalization;
    Framework::ModuleRef<Framework::Setting::ISettingManager> mSettings;
};

}  // namespace Sample
