/*
 * The guest side of the shared object test: registers its types, then publishes an event and
 * throws across the library boundary.
 */
#include "SharedObjectGuest.h"

#include "base/TypeRegistry.h"
#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"

namespace Tests {

struct Guest final : IGuest {
    void Play(int tile) override {
        Framework::FrameworkManager::GetManager<Framework::Event::IEventManager>()->Publish(this,
                                                                                            Discard::Create(tile));
        throw Foul("out of turn");
    }
};

}  // namespace Tests

// Has C linkage through its header, so the host can find it by its plain name.
void RegisterGuest() {
    Base::TypeRegistry::Add<Tests::Guest, Tests::Discard>("Guest");
}
