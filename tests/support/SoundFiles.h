#pragma once

#include <string>

#include "base/Bytes.h"

namespace Tests {

/// A mono WAV file that stays at half of the full level, so that one sample tells how loud it is played.
inline std::string SteadyWave(double seconds) {
    constexpr std::uint32_t Rate = 8000;
    const auto count = static_cast<std::uint32_t>(seconds * Rate);
    Base::ByteWriter file;
    file.WriteText("RIFF");
    file.Write<std::uint32_t>(36 + 2 * count);
    file.WriteText("WAVEfmt ");
    for (const std::uint32_t field : {16u, 0x0001'0001u, Rate, 2 * Rate, 0x0010'0002u})
        file.Write<std::uint32_t>(field);
    file.WriteText("data");
    file.Write<std::uint32_t>(2 * count);
    for (std::uint32_t i = 0; i < count; ++i) file.Write<std::int16_t>(16384);
    return std::string(Base::AsText(file.Data()));
}

}  // namespace Tests
