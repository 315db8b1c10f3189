#pragma once

#include "engine_framework/localization/DefaultLocalizationHelper.h"

namespace Ravelund {

/// The game's localization reader. A device that says only "Chinese" gets the simplified script.
class RavelundLocalizationHelper final : public EngineFramework::DefaultLocalizationHelper {
public:
    Framework::Localization::Language SystemLang() const override {
        using enum Framework::Localization::Language;
        const auto language = DefaultLocalizationHelper::SystemLang();
        return language == Chinese ? ChineseSimplified : language;
    }
};

}  // namespace Ravelund
