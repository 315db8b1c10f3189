#pragma once

#include <vector>

#include "base/Any.h"

namespace GameLogic {

/// The untyped arguments of a signal or of a constructor, in order.
using Arguments = std::vector<Base::Any>;

}  // namespace GameLogic
