#include "platform/audio/Audio.h"

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Runtime.h"

namespace Engine {
namespace {

AudioSettings sSettings;
bool sHasTried = false;
std::shared_ptr<AudioDevice> sDevice;

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Current() {
    if (!std::exchange(sHasTried, true)) {
        Runtime::Stage(FrameStage::Shutdown).Add([] {
            sDevice.reset();
            sHasTried = false;
        });
        sDevice = Open(sSettings.output);
    } else if (sDevice && !sDevice->IsConnected()) {
        sDevice = Open(sSettings.output);
    }
    return sDevice;
}

void Audio::Configure(AudioSettings settings) {
    sSettings = settings;
}

std::vector<Vector2> Audio::Render(double seconds) {
    std::vector<Vector2> samples(static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * MemorySampleRate)),
                                 Vector2(0));
    if (sDevice) sDevice->Render(samples);
    return samples;
}

}  // namespace Engine
