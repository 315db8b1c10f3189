#include "platform/packages/Worker.h"

#include <algorithm>

#include "base/Cpus.h"
#include "base/Immortal.h"

namespace Platform::Packages::Worker {

Base::Worker& Transfers() {
    static Base::Immortal<Base::Worker> worker;
    return *worker;
}

// A few threads hash faster than the one HTTP thread stores, so more would seldom help.
Base::Worker& Hashes() {
    static Base::Immortal<Base::Worker> worker(std::min(Base::UsableCpuCount(), 4));
    return *worker;
}

Base::Worker& Loads() {
    static Base::Immortal<Base::Worker> worker;
    return *worker;
}

void FlushAll() {
    // What a hashing job finds is handed back to the transfers.
    Transfers().Flush();
    Hashes().Flush();
    Transfers().Flush();
    Loads().Flush();
}

}  // namespace Platform::Packages::Worker
