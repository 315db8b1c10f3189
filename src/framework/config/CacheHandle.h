#pragma once

#include <string>

#include "base/Any.h"
#include "base/Handle.h"
#include "framework/reference_pool/IReference.h"

namespace Framework::Config {

class ConfigCache;

/// How a helper reports an asynchronous load. It calls one of the two once, and may do so before it returns.
template <class Data>
using LoadSuccess = Base::Delegate<void(const std::string& packageName, const std::string& assetName, Data data)>;
using LoadFailure =
    Base::Delegate<void(const std::string& packageName, const std::string& assetName, const std::string& error)>;

/// One caller's request for a config table or a tree config. Pooled; the caller gives it back with `Release`, which
/// leaves a loaded config cached, and withdraws a load that nobody else waits for.
class CacheHandle : public Base::Handle, public IReference {
public:
    const std::string& PackageName() const { return mKey.first; }
    const std::string& AssetName() const { return mKey.second; }
    /// Until it is released.
    bool IsValid() const { return IsAlive(); }

    /// Calls the `Completed` listeners that wait, while the handle is valid, without ending it. For the play logic: the
    /// client itself never calls it.
    void LoadComplete() { CallListeners(); }

    /// A second call does nothing.
    void Release();
    void Clear() override;

protected:
    CacheHandle() = default;

    Base::Any mData;

private:
    friend class ConfigCache;

    using Key = std::pair<std::string, std::string>;

    void Finish(Base::Any data, std::string error);

    Key mKey;
    Base::Ref<ConfigCache> mCache;
};

}  // namespace Framework::Config
