/*
 * Supplies a package made of a service name, an action name, a serial and a body of any type, and
 * a handler that accepts whatever package it is given. Packages are taken from `ReferencePool`
 * through `Create`, and the pool empties them with `Clear` on release.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/net/NetHandlers.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Net {

/// A ready-made package that names a service and an action. The encoder decides how those reach the wire.
class WebDefaultPackage final : public IPackage {
public:
    // A recycled record was cleared on its release, so this one too comes with empty names, serial
    // 0 and a null body.
    static std::shared_ptr<WebDefaultPackage> Create() { return ReferencePool::Acquire<WebDefaultPackage>(); }
    static std::shared_ptr<WebDefaultPackage> Create(std::string service, std::string action, std::uint32_t serialId,
                                                     Base::Any body) {
        auto package = Create();
        package->service = std::move(service);
        package->action = std::move(action);
        package->mCSerialId = serialId;
        package->mBody = std::move(body);
        return package;
    }

    std::uint32_t CSerialId() const override { return mCSerialId; }
    void SetCSerialId(std::uint32_t serialId) { mCSerialId = serialId; }
    std::uint32_t SSerialId() const override { return 0; }
    Base::Any Body() const override { return mBody; }
    void SetBody(Base::Any body) { mBody = std::move(body); }

    // Has to reset each field: the same object is handed out again, and a field left out here
    // would show its old value in the next package.
    void Clear() override {
        service.clear();
        action.clear();
        mCSerialId = 0;
        mBody = nullptr;
    }

    std::string service;
    std::string action;

private:
    std::uint32_t mCSerialId = 0;
    Base::Any mBody;
};

/// Lets every package through.
class WebReceivePostProcessingHandler final : public IReceivePostProcessingHandler {
public:
    bool PostProcessing(INetChannel&, const std::shared_ptr<IPackage>&) override { return true; }
};

}  // namespace Framework::Net
