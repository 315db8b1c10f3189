/*
 * Drives one playback at a time from the component's settings. `Play` replaces the playback, seeks
 * it and applies the mix, which also starts it unless something is paused. Later setting changes
 * pass through `Apply` again, and each late frame drops an ended playback or updates a spatial
 * one.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/Playback.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    mPlayback.reset();
    mClip = std::move(clip);
}

void AudioSource::Play() {
    if (!mClip || !IsRunning()) return;
    // Read before `Stop`, which sets the start position back to 0.
    const float from = Time();
    Stop();
    mPlayback = Playback::Create(*mClip);
    // This may stop the source again if the start lies beyond the clip; `Apply` then finds nothing
    // in use.
    Seek(from);
    Apply();
}

void AudioSource::Stop() {
    mPlayback.reset();
    mIsPaused = false;
    mStartSeconds = 0;
}

bool AudioSource::IsInUse() const {
    return mPlayback && !mPlayback->HasEnded();
}

float AudioSource::Time() const {
    return IsInUse() ? static_cast<float>(mPlayback->Position()) : mStartSeconds;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0;
    if (IsInUse()) return Seek(seconds);
    mStartSeconds = seconds;
}

void AudioSource::SetVolume(float volume) {
    Change(mVolume, std::min(1.0f, std::max(0.0f, volume)));
}

void AudioSource::OnEnable() {
    if (mPlayOnWake) Play();
}

void AudioSource::OnLateFrame() {
    if (!IsInUse()) return mPlayback.reset();
    if (mIsSpatial) Apply();
}

void AudioSource::Seek(float seconds) {
    if (!mLoop && seconds >= mClip->Length()) return Stop();
    // A looping sound wraps around: 7 seconds into a 3-second clip is second 1.
    mPlayback->Seek(std::fmod(seconds, mClip->Length()));
}

void AudioSource::Apply() {
    if (!IsInUse()) return;
    Playback::Mix mix{.gain = mMute ? 0 : mVolume, .loops = mLoop, .maxDistance = std::max(0.0f, mMaxDistance)};
    if (mIsSpatial) mix.position = AudioListener::Locate(Transform().Position());
    mPlayback->Apply(mix);
    mPlayback->SetPaused(mIsPaused || Application::IsPaused());
}

}  // namespace Engine
