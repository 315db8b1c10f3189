#pragma once

namespace Engine {

/// Lists the engine's components and its kinds of asset.
void RegisterTypes();

}  // namespace Engine
