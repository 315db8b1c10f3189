#pragma once

#include <chrono>
#include <cstdint>

#include "base/Object.h"

namespace Engine {

/// Where the engine reads real time.
class IClock : public virtual Base::Object {
public:
    /// Never runs backwards.
    virtual std::chrono::nanoseconds Now() const = 0;
};

/// The time of the frame loop, in seconds. Main thread only.
namespace Time {

inline constexpr double FixedStepSeconds = 0.02;
/// A longer frame, such as the one after a pause, counts as this long in scaled time.
inline constexpr double LongestFrameSeconds = 1.0 / 3;

/// The scaled length of the last frame; in a fixed step, the length of that step.
float Delta();
float UnscaledDelta();
/// From the start of the engine to the start of this frame.
double Scaled();
double Unscaled();
/// From the start of the engine to this instant.
double Real();
/// 1 in the first frame.
std::uint64_t FrameCount();

float Scale();
/// Throws std::invalid_argument unless it is from 0 to 100.
void SetScale(float scale);

}  // namespace Time
}  // namespace Engine
