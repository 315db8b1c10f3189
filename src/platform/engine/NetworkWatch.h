#pragma once

#include <atomic>
#include <thread>

#include "platform/engine/Application.h"

namespace Engine {

/// The host's network state, kept fresh by a thread of its own, so that asking costs no system call. The thread
/// listens to the kernel's notices of links, addresses and routes, takes a new look after each burst of them, and
/// looks again every half minute in case a notice was lost.
///
/// The network is `LocalNetwork` (a desktop has no carrier network) when some interface other than loopback is up and
/// running, holds an address that reaches beyond its own link (neither link-local nor host-only, and no longer
/// tentative), and is the way out of some unicast route of that address's family outside the local table, a default
/// route or any other. Otherwise it is `None`. A host that answers no questions about its network counts as connected,
/// so that the client tries the network and reports what fails there.
class NetworkWatch {
public:
    /// Takes the first look before it returns.
    NetworkWatch();
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;
    /// Stops the thread and waits for it.
    ~NetworkWatch();

    /// Any thread.
    Reachability State() const { return mState.load(std::memory_order_relaxed); }

private:
    /// Closes its file with it.
    class Descriptor {
    public:
        explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        int Get() const { return mDescriptor; }

    private:
        int mDescriptor;
    };

    void Watch();

    /// Readable once the watch is to end.
    Descriptor mStop;
    /// Bound to the notices, or -1 when the host gives none; then only the periodic look keeps the state fresh.
    Descriptor mNotices;
    std::atomic<Reachability> mState;
    std::thread mThread;
};

}  // namespace Engine
