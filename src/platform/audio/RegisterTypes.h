#pragma once

namespace Engine {

/// Lists the components of sound, and its kinds of asset: ".wav" and ".ogg".
void RegisterAudioTypes();

}  // namespace Engine
