#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/engine/Math.h"

/// Named numbers, digits and approximate equality. Any thread.
namespace Quorvel::MathHelper {

inline constexpr std::int16_t ShortInvalid = -1;
inline constexpr std::int32_t IntOne = 1;
inline constexpr std::int32_t IntInvalid = -1;
inline constexpr std::int32_t IntMaxValue = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t IntZero = 0;
inline constexpr std::int32_t IntTen = 10;
inline constexpr std::uint32_t UIntInvalid = std::numeric_limits<std::uint32_t>::max();
inline constexpr std::uint32_t UIntZero = 0;
inline constexpr std::int64_t LongInvalid = -1;
inline constexpr std::int64_t LongZero = 0;
inline constexpr std::uint64_t ULongInvalid = std::numeric_limits<std::uint64_t>::max();
inline constexpr std::uint64_t ULongZero = 0;
inline constexpr float FloatOne = 1;
inline constexpr float FloatMinusOne = -1;
inline constexpr float FloatInvalid = -1;
inline constexpr float FloatZero = 0;
inline constexpr float FloatHalf = 0.5f;
inline constexpr float FloatOnePercent = 0.01f;
inline constexpr float FloatOneWanPercent = 0.0001f;
inline constexpr double DoubleInvalid = -1;
inline constexpr double DoubleZero = 0;
inline constexpr std::int32_t True = 1;
inline constexpr std::int32_t False = 0;
inline constexpr std::int64_t BytesPerKb = 1048576;  // The bytes of a megabyte, despite the name.
inline constexpr float CircleDegree = 360;
inline constexpr float HalfCircleDegree = 180;

/// The number of decimal digits. Throws std::out_of_range for a negative number.
int IntLength(int i);
/// -1 for what is no hexadecimal digit.
int HexToInt(char32_t h);
/// In lower case. The range is not checked.
char IntToHex(int n);
/// At most 10.
int GetDecimalPlaces(double value);

// Over the values that are present. Not-a-number wins.
std::optional<int> Min(std::optional<int> val1, std::optional<int> val2);
std::optional<int> Max(std::optional<int> val1, std::optional<int> val2);

namespace Detail {

std::optional<double> Min(std::optional<double> val1, std::optional<double> val2);
std::optional<double> Max(std::optional<double> val1, std::optional<double> val2);

// An optional int and an optional double convert to each other, so plain overloads would be ambiguous.
template <class T>
concept Real = std::floating_point<T> || std::floating_point<typename T::value_type>;

}  // namespace Detail

template <class A, class B>
    requires Detail::Real<A> || Detail::Real<B>
std::optional<double> Min(A val1, B val2) {
    return Detail::Min(val1, val2);
}
template <class A, class B>
    requires Detail::Real<A> || Detail::Real<B>
std::optional<double> Max(A val1, B val2) {
    return Detail::Max(val1, val2);
}

/// Equal, or apart by less than a millionth of `d1`.
bool ApproxEquals(double d1, double d2);
/// Apart by less than a millionth of the larger.
bool IsEqual(float f0, float f1);
bool IsEqual(float f0, float f1, float precision);
bool IsEqual(const Engine::Color& f0, const Engine::Color& f1);

}  // namespace Quorvel::MathHelper
