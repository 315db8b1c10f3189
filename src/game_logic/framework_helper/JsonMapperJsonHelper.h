#pragma once

#include "engine_framework/utility/DefaultJsonHelper.h"

namespace GameLogic {

/// The game's JSON backend. It maps members by name, as the default one does.
class JsonMapperJsonHelper final : public EngineFramework::DefaultJsonHelper {};

}  // namespace GameLogic
