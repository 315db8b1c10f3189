#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "framework/net/IPackage.h"

namespace Framework::Net {

/// Owns a channel's outgoing packages: those kept until they are acknowledged, and those that are spent. A spent one
/// may still wait in a send queue, so it goes back to the pool only when the channel says so.
class ResendCache {
public:
    void Keep(std::shared_ptr<IPackage> package);
    void Spend(std::shared_ptr<IPackage> package) { mSpent.push_back(std::move(package)); }

    /// Spends every kept package with this serial or a lower one.
    void Acknowledge(std::uint32_t serial);
    /// Spends the package if it is kept.
    void Forget(const IPackage& package);
    void ForgetAll();

    /// Oldest first.
    std::vector<Base::Ref<IPackage>> Kept() const;
    void ReleaseSpent();

private:
    struct Entry {
        std::uint32_t serial;
        std::shared_ptr<IPackage> package;
    };

    template <class Predicate>
    void SpendIf(Predicate predicate);

    std::deque<Entry> mKept;
    bool mIsSorted = true;  // By serial, as it nearly always is. An acknowledgement then looks at the front only.
    std::vector<std::shared_ptr<IPackage>> mSpent;
};

}  // namespace Framework::Net
