#pragma once

#include <memory>

#include "framework/audio/AudioGroup.h"

namespace Framework::Audio {

/// A play request while its clip loads, as the user data of that load. It owns the request's settings.
class PlayAudioInfo final : public IReference {
public:
    void Clear() override {
        Id = 0;
        Group.reset();
        if (Param) PlayAudioParam::Release(std::exchange(Param, nullptr));
    }

    int Id = 0;
    std::shared_ptr<AudioGroup> Group;
    std::shared_ptr<PlayAudioParam> Param;
};

}  // namespace Framework::Audio
