/*
 * Picks the device for a clip, or a silent playback when there is no device or it has no room. The
 * silent one derives its position from the unscaled clock, so it still ends on time.
 */
#include "platform/audio/Playback.h"

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

class SilentPlayback final : public Playback {
public:
    explicit SilentPlayback(double length) : mLength(length) {}

    bool HasEnded() const override { return !mLoops && Elapsed() >= mLength; }
    double Position() const override { return mLoops ? std::fmod(Elapsed(), mLength) : std::min(Elapsed(), mLength); }

    void Seek(double seconds) override {
        mFrom = seconds;
        mSince = Time::Unscaled();
    }
    void SetPaused(bool paused) override {
        // Banks the time played so far before the state changes: 3 seconds after a start at 2,
        // `mFrom` becomes 5.
        Seek(Position());
        mIsPaused = paused;
    }
    void Apply(const Mix& mix) override {
        // Must use the old loop setting: at 7 seconds of a looping 3-second clip it stores 1, so
        // ending the loop does not end the sound at once.
        Seek(Position());
        mLoops = mix.loops;
    }

private:
    double Elapsed() const { return mFrom + (mIsPaused ? 0 : Time::Unscaled() - mSince); }

    double mLength;
    double mFrom = 0;
    double mSince = 0;
    bool mIsPaused = true;
    bool mLoops = false;
};

}  // namespace

std::unique_ptr<Playback> Playback::Create(const AudioClip& clip) {
    const auto device = AudioDevice::Current();
    auto playback = device ? device->Play(clip) : nullptr;
    return playback ? std::move(playback) : std::make_unique<SilentPlayback>(clip.Length());
}

}  // namespace Engine
