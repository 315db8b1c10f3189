#include "framework/net/ResendCache.h"

#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Net {

void ResendCache::Keep(std::shared_ptr<IPackage> package) {
    const auto serial = package->CSerialId();
    mIsSorted = mKept.empty() || (mIsSorted && mKept.back().serial <= serial);
    mKept.push_back({serial, std::move(package)});
}

template <class Predicate>
void ResendCache::SpendIf(Predicate predicate) {
    for (auto& entry : mKept) {
        if (predicate(entry)) Spend(std::move(entry.package));
    }
    std::erase_if(mKept, [](const Entry& entry) { return !entry.package; });
}

void ResendCache::Acknowledge(std::uint32_t serial) {
    if (!mIsSorted) return SpendIf([&](const Entry& entry) { return entry.serial <= serial; });
    for (; !mKept.empty() && mKept.front().serial <= serial; mKept.pop_front()) Spend(std::move(mKept.front().package));
}

void ResendCache::Forget(const IPackage& package) {
    SpendIf([&](const Entry& entry) { return entry.package.get() == &package; });
}

void ResendCache::ForgetAll() {
    SpendIf([](const Entry&) { return true; });
}

std::vector<Base::Ref<IPackage>> ResendCache::Kept() const {
    std::vector<Base::Ref<IPackage>> packages;
    for (const auto& entry : mKept) packages.emplace_back(entry.package);
    return packages;
}

void ResendCache::ReleaseSpent() {
    while (!mSpent.empty()) {
        auto package = std::move(mSpent.back());
        mSpent.pop_back();
        ReferencePool::Release(std::move(package));
    }
}

}  // namespace Framework::Net
