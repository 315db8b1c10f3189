#pragma once

#include "engine_framework/audio/AudioPlayer.h"

namespace EngineFramework {

/// Plays a sound through the audio module, from the settings of its object.
class PlayAudio final : public AudioPlayer {
private:
    bool Replaces() const override { return mIsReplace; }

    bool mIsReplace = false;

    BOOST_DESCRIBE_CLASS(PlayAudio, (AudioPlayer), (), (), (mIsReplace))
};

}  // namespace EngineFramework
