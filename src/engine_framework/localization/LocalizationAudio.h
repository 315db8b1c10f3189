#pragma once

#include "engine_framework/audio/AudioPlayer.h"
#include "engine_framework/localization/Localized.h"

namespace EngineFramework {

/// Plays the current language's clip of a sound, one at a time. A change of language starts a playing one anew.
class LocalizationAudio final : public Localized<AudioPlayer> {
    bool Replaces() const override { return true; }
    bool IsComplete() const override { return !mAssetName.empty(); }
    std::string ClipName(const std::string& assetName) const override { return InCurrentLanguage(assetName); }

    void OnLanguageChanged() override { IsSounding() ? Play() : ForgetSound(); }

    BOOST_DESCRIBE_CLASS(LocalizationAudio, (AudioPlayer), (), (), ())
};

}  // namespace EngineFramework
