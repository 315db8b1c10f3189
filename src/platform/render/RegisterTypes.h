#pragma once

namespace Engine {

/// Lists the renderer's components, and its kinds of asset: ".png", ".jpg", ".sprite", ".atlas", ".mesh", ".shader",
/// ".shadervariants", ".material" and ".profile".
void RegisterRenderTypes();

}  // namespace Engine
