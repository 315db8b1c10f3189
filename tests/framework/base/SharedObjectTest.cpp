/*
 * Loads a library from memory and checks that it and the test program act as one framework. The
 * guest's types must be found by name, its event must reach a listener registered here, and its
 * exception must be catchable here by type, although both sides compile the shared header
 * separately.
 */
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include "SharedObjectGuest.h"
#include "base/Files.h"
#include "framework/event/IEventManager.h"
#include "framework/utility/Assembly.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;

void* LoadFromBytes(const Base::Bytes& bytes) {
    const int memory = memfd_create("guest", MFD_CLOEXEC);
    EXPECT_EQ(write(memory, bytes.data(), bytes.size()), std::ssize(bytes));
    // The library stays mapped after the descriptor is closed. RTLD_LOCAL keeps its symbols out of
    // the global scope, hence the lookup through dlsym.
    void* library = dlopen(Base::Format("/proc/self/fd/{0}", memory).c_str(), RTLD_NOW | RTLD_LOCAL);
    close(memory);
    return library;
}

TEST(SharedObjectTest, SharesEventIdsPoolsTypesAndExceptionsWithItsHost) {
    FrameworkScope framework;
    void* library = LoadFromBytes(Base::ReadFile(GUEST_PATH));
    ASSERT_NE(library, nullptr) << dlerror();
    reinterpret_cast<decltype(&RegisterGuest)>(dlsym(library, "RegisterGuest"))();
    EXPECT_EQ(Utility::Assembly::GetType("Tests.Discard, Guest"), Base::TypeOf<Discard>());
    const auto guest = Utility::Assembly::GetType("Tests.Guest").Create().Cast<std::shared_ptr<IGuest>>();

    // Returning this object to the pool makes it the one the guest's Create should pick up; the
    // listener compares addresses to prove that both use one pool.
    const auto pooled = Discard::Create(0);
    ReferencePool::Release(pooled);
    int tile = 0;
    FrameworkManager::CreateManager<Event::IEventManager>()->Subscribe(
        Discard::EventId(), [&](const Base::Any& sender, Event::IEventArgs& e) {
            EXPECT_EQ(sender.As<IGuest>(), guest.get());
            EXPECT_EQ(&e, pooled.get());
            tile = e.As<Discard>().Tile;
        });

    EXPECT_THROW(guest->Play(5), Foul);
    framework.Tick();
    EXPECT_EQ(tile, 5);
}

}  // namespace
}  // namespace Tests
