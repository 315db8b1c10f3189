#pragma once

#include <memory>
#include <string>

#include "base/Any.h"
#include "base/Handle.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Net {

/// The response to one package. It has no time-out, and stays pending across reconnects.
class INetHandle : public Base::HandleOf<INetHandle>, public IReference {
public:
    /// The body of the package that answered.
    virtual const Base::Any& Response() const = 0;
    const Base::Any& Current() const { return Response(); }

    /// The holder calls this exactly once.
    virtual void Release() = 0;
};

/// The pooled handle that channels give out. Only its first result counts.
class NetHandle final : public INetHandle {
public:
    static std::shared_ptr<NetHandle> Create() { return ReferencePool::Acquire<NetHandle>(); }

    const Base::Any& Response() const override { return mResponse; }

    void SetResult(Base::Any response, std::string error) {
        if (IsDone() || !IsAlive()) return;
        mResponse = std::move(response);
        Complete(std::move(error));
    }

    void Release() override { ReferencePool::Release(Base::Share(*this)); }

    void Clear() override {
        ResetCompletion();
        mResponse = nullptr;
    }

private:
    Base::Any mResponse;
};

}  // namespace Framework::Net
