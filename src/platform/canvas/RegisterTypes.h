#pragma once

namespace Engine {

/// Lists the canvas's components.
void RegisterCanvasTypes();

}  // namespace Engine
