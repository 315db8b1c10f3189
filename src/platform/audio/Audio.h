#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

/// `Memory` mixes only when `Audio::Render` is called, so its sounds keep step with the caller's clock.
enum class AudioOutput { Device, Silent, Memory };
BOOST_DESCRIBE_ENUM(AudioOutput, Device, Silent, Memory)

struct AudioSettings {
    AudioOutput output = AudioOutput::Device;
};
BOOST_DESCRIBE_STRUCT(AudioSettings, (), (output))

/// The sound output. It opens when the first sound plays, and closes with the runtime. Without a device, sounds are
/// silent and still end on time. Main thread only.
namespace Audio {

inline constexpr int MemorySampleRate = 48000;

/// For the next time that the output opens.
void Configure(AudioSettings settings);
/// What `AudioOutput::Memory` sounds in the next `seconds`, as pairs of left and right.
std::vector<Vector2> Render(double seconds);

}  // namespace Audio
}  // namespace Engine
