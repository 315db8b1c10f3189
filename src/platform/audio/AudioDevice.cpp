/*
 * Plays clips through OpenAL, on the system's output or on a loopback device that renders into
 * memory. `Play` uploads a clip's samples into a buffer that the clip keeps for later plays, and
 * gives each playback a source of its own. A playback shares ownership of the device and the
 * buffer, while the buffer refers to the device only weakly, so a clip does not keep a device
 * open. OpenAL acts on whichever context is current, so `Select` has to run before a source or a
 * buffer is touched.
 */
#include "platform/audio/AudioDevice.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/ScopeExit.h"

namespace Engine {

/// A clip's samples on a device. A clip may outlast the device, which then frees them as it closes.
class AudioBuffer {
public:
    // The caller must have selected the device and cleared the error state, as `Play` does; a
    // failed upload shows only in `alGetError`.
    AudioBuffer(const std::shared_ptr<AudioDevice>& device, const AudioClip& clip) : mDevice(device) {
        alGenBuffers(1, &mId);
        alBufferData(mId, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                     static_cast<ALsizei>(clip.Samples().size_bytes()), clip.SampleRate());
    }
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer() {
        if (const auto device = mDevice.lock()) {
            device->Select();
            alDeleteBuffers(1, &mId);
        }
    }

    ALuint Id() const { return mId; }
    bool IsOn(const AudioDevice& device) const { return mDevice.lock().get() == &device; }

private:
    std::weak_ptr<AudioDevice> mDevice;
    ALuint mId = 0;
};

namespace {

class DevicePlayback final : public Playback {
public:
    DevicePlayback(std::shared_ptr<AudioDevice> device, std::shared_ptr<AudioBuffer> buffer)
        : mDevice(std::move(device)), mBuffer(std::move(buffer)) {
        alGenSources(1, &mId);
        alSourcei(mId, AL_BUFFER, static_cast<ALint>(mBuffer->Id()));
        // `Mix` gives positions as the listener sees them, so OpenAL must not subtract its own
        // listener again.
        alSourcei(mId, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    ~DevicePlayback() override {
        const ALuint id = Source();
        // The source goes before the members do, because OpenAL refuses to delete a buffer that a
        // source still uses.
        alDeleteSources(1, &id);
    }

    bool HasEnded() const override { return State() == AL_STOPPED; }

    double Position() const override {
        ALfloat seconds = 0;
        alGetSourcef(Source(), AL_SEC_OFFSET, &seconds);
        return State() == AL_INITIAL ? mFirstPosition : seconds;
    }

    void Seek(double seconds) override {
        mFirstPosition = seconds;
        // OpenAL holds the offset of a source that has not started until it is played; `Position`
        // answers from `mFirstPosition` until then.
        alSourcef(Source(), AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
    }

    void SetPaused(bool paused) override {
        if (paused) return alSourcePause(Source());
        // In any other state, playing would start the clip over.
        if (const auto state = State(); state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(Source());
    }

    void Apply(const Mix& mix) override {
        const ALuint id = Source();
        const auto position = mix.position.value_or(Vector3(0));
        alSourcef(id, AL_GAIN, mix.gain);
        alSourcei(id, AL_LOOPING, mix.loops);
        // By default OpenAL Soft places only mono sounds in space. Setting this outright places
        // stereo clips too, and keeps a mono clip out of space when the mix has no position.
        alSourcei(id, AL_SOURCE_SPATIALIZE_SOFT, mix.position.has_value());
        // OpenAL's listener faces negative z by default, so z changes its sign: (1, 2, 5) is
        // passed as (1, 2, -5).
        alSource3f(id, AL_POSITION, position.x, position.y, -position.z);
        alSourcef(id, AL_MAX_DISTANCE, mix.maxDistance);
    }

private:
    ALuint Source() const {
        mDevice->Select();
        return mId;
    }
    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(Source(), AL_SOURCE_STATE, &state);
        return state;
    }

    // Declared before the buffer and so released after it: the device is still there if this
    // playback held the buffer's last reference.
    std::shared_ptr<AudioDevice> mDevice;
    std::shared_ptr<AudioBuffer> mBuffer;
    ALuint mId = 0;
    double mFirstPosition = 0;  // OpenAL reports no offset until the source has played.
};

// The system's sound libraries complain on standard error about each device that they miss, and have no common switch.
ALCdevice* OpenQuietly() {
    const Base::File nowhere("/dev/null", O_WRONLY);
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // Without a copy, standard error could not be restored, so the device is opened with its
    // messages showing.
    if (saved < 0) return alcOpenDevice(nullptr);
    const Base::ScopeExit restore([saved] {
        dup2(saved, STDERR_FILENO);
        close(saved);
    });
    dup2(nowhere.Descriptor(), STDERR_FILENO);
    return alcOpenDevice(nullptr);
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;
    auto device = std::make_shared<AudioDevice>(output == AudioOutput::Memory);
    // The constructor reports failure by leaving the context null, which becomes a null device
    // here.
    return device->mContext ? device : nullptr;
}

AudioDevice::AudioDevice(bool isInMemory)
    : mIsInMemory(isInMemory), mDevice(isInMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenQuietly()) {
    // Pairs of name and value, ended by 0. A loopback device needs its format stated; stereo
    // floats make each frame one `Vector2` for `Render`.
    static constexpr std::array<ALCint, 7> MemoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                        ALC_STEREO_SOFT,
                                                        ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT,
                                                        ALC_FREQUENCY,
                                                        Audio::MemorySampleRate,
                                                        0};
    if (mDevice) mContext.reset(alcCreateContext(mDevice.get(), isInMemory ? MemoryFormat.data() : nullptr));
    if (!mContext) return;
    Select();
    // The model belongs to the context, so it is set once after `Select`. With the default
    // reference distance of 1 and a maximum of 101, a source 51 units away plays at half its gain.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

// Runs before the device closes, since `mContext` is declared after `mDevice`. A context should no
// longer be current when it is destroyed.
void AudioDevice::Closer::operator()(ALCcontext* context) const {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void AudioDevice::Select() const {
    if (alcGetCurrentContext() != mContext.get()) alcMakeContextCurrent(mContext.get());
}

bool AudioDevice::IsConnected() const {
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(mDevice.get(), ALC_CONNECTED, 1, &isConnected);
    return isConnected != ALC_FALSE;
}

std::unique_ptr<Playback> AudioDevice::Play(const AudioClip& clip) {
    // The clip gets its buffer back only on success, so a failed upload is not kept for the next
    // play.
    auto buffer = std::exchange(clip.mBuffer, nullptr);
    if (buffer && !buffer->IsOn(*this)) buffer.reset();
    // Must follow the reset above: dropping another device's buffer can select that device in the
    // destructor.
    Select();
    // Clears any older error, so that the check below speaks only for this upload and this source.
    alGetError();
    if (!buffer) buffer = std::make_shared<AudioBuffer>(shared_from_this(), clip);
    auto playback = std::make_unique<DevicePlayback>(shared_from_this(), buffer);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    clip.mBuffer = std::move(buffer);
    return playback;
}

void AudioDevice::Render(std::span<Vector2> samples) {
    if (!mIsInMemory || samples.empty()) return;
    alcRenderSamplesSOFT(mDevice.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace Engine
