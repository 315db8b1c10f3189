/*
 * Counts digits, converts hexadecimal digits, picks from two optional numbers and tests near
 * equality, without keeping any state. The Min and Max functions share Pick and differ in the
 * comparison they hand it. Colours go channel by channel through the relative float test.
 */
#include "quorvel/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvel::MathHelper {
namespace {

template <class T, class Beats>
std::optional<T> Pick(std::optional<T> a, std::optional<T> b, Beats beats) {
    if (!a || !b) return a ? a : b;
    // A NaN in `b` is picked outright; one in `a` stays because comparing with it is false.
    return std::isnan(*b) || beats(*b, *a) ? b : a;
}

}  // namespace

int IntLength(int i) {
    if (i < 0) throw std::out_of_range("A negative number has no length.");
    int length = 1;
    for (; i >= 10; i /= 10) ++length;
    return length;
}

int HexToInt(char32_t h) {
    if (h >= '0' && h <= '9') return static_cast<int>(h - '0');
    if (h >= 'a' && h <= 'f') return static_cast<int>(h - 'a') + 10;
    if (h >= 'A' && h <= 'F') return static_cast<int>(h - 'A') + 10;
    return -1;
}

char IntToHex(int n) {
    return static_cast<char>(static_cast<unsigned>(n) + (n < 10 ? '0' : 'a' - 10));
}

int GetDecimalPlaces(double value) {
    int count = 0;
    // 0.25 becomes 2.5 and then 25, which gives 2. The bound on `count` ends the loop for
    // fractions that never come out whole.
    for (; count < 10 && value - std::floor(value) > 1e-10; value *= 10) ++count;
    return count;
}

std::optional<int> Min(std::optional<int> val1, std::optional<int> val2) {
    return Pick(val1, val2, std::less());
}

std::optional<int> Max(std::optional<int> val1, std::optional<int> val2) {
    return Pick(val1, val2, std::greater());
}

std::optional<double> Detail::Min(std::optional<double> val1, std::optional<double> val2) {
    return Pick(val1, val2, std::less());
}

std::optional<double> Detail::Max(std::optional<double> val1, std::optional<double> val2) {
    return Pick(val1, val2, std::greater());
}

bool ApproxEquals(double d1, double d2) {
    // The exact test is needed for two zeros, where the strict comparison would be 0 < 0.
    return d1 == d2 || std::abs(d1 - d2) < std::abs(d1) * 1e-6;
}

bool IsEqual(float f0, float f1) {
    // Keeps the tolerance above zero, so that two zeros are equal.
    const float floor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(f1 - f0) < std::max(1e-6f * std::max(std::abs(f0), std::abs(f1)), floor);
}

bool IsEqual(float f0, float f1, float precision) {
    return std::abs(f0 - f1) <= precision;
}

bool IsEqual(const Engine::Color& f0, const Engine::Color& f1) {
    return IsEqual(f0.r, f1.r) && IsEqual(f0.g, f1.g) && IsEqual(f0.b, f1.b) && IsEqual(f0.a, f1.a);
}

}  // namespace Quorvel::MathHelper
