#pragma once

#include <cstdint>

#include "base/Any.h"
#include "framework/reference_pool/IReference.h"

namespace Framework::Net {

/// One message on a channel, made and read by the play logic's handlers. Pooled.
class IPackage : public IReference {
public:
    /// The client's serial number. A response carries that of its request, and acknowledges every one up to it.
    virtual std::uint32_t CSerialId() const = 0;
    /// The server's serial number, which the channels do not use.
    virtual std::uint32_t SSerialId() const = 0;
    virtual Base::Any Body() const = 0;
};

}  // namespace Framework::Net
