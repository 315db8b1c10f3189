/*
 * Owns the world and hands frames and stage lists through to it.
 */
#include "platform/engine/Runtime.h"

#include "platform/engine/World.h"

namespace Engine {

Runtime::Runtime(ApplicationSettings settings, std::shared_ptr<IClock> clock)
    : mWorld(std::make_unique<World>(std::move(settings), std::move(clock))) {}

// Defined here because the unique_ptr needs the complete World to delete it.
Runtime::~Runtime() = default;

bool Runtime::Exists() {
    return World::Exists();
}

void Runtime::RunFrame() {
    mWorld->RunFrame();
}

Base::Multicast<void()>& Runtime::Stage(FrameStage stage) {
    return World::Current().stages.at(static_cast<std::size_t>(stage));
}

}  // namespace Engine
