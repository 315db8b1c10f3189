/*
 * Registers the sound components and one decoder for both file endings; libsndfile tells the
 * formats apart by content, not by ending.
 */
#include "platform/audio/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace Engine {
namespace {

AssetList DecodeClip(AssetFile& file) {
    return {std::make_shared<AudioClip>(file.bytes)};
}

}  // namespace

void RegisterAudioTypes() {
    Base::TypeRegistry::Add<AudioListener, AudioSource>("Engine.Audio");

    AssetKinds::Add(".wav", DecodeClip);
    AssetKinds::Add(".ogg", DecodeClip);
}

}  // namespace Engine
