#pragma once

#include <boost/describe/enum.hpp>

#include "platform/engine/Math.h"

namespace Engine {

/// Where something sits in a rectangle that has room to spare.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The shares of the spare room that go to its left and above it.
inline Vector2 SpareShares(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

}  // namespace Engine
