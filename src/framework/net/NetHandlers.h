#pragma once

#include <memory>

#include "base/Bytes.h"
#include "framework/net/IPackage.h"

// The four handlers through which the play logic gives a channel its protocol. All run on the main thread.
namespace Framework::Net {

class INetChannel;

class ISendPreProcesHandler : public virtual Base::Object {
public:
    /// The package for an outgoing message, with its serial. Null sends nothing. The channel releases what it sends.
    virtual std::shared_ptr<IPackage> Proces(INetChannel& channel, const Base::Any& message) = 0;
};

class IEncodeHandler : public virtual Base::Object {
public:
    /// Writes the package's wire bytes. It is called again when the package is sent again.
    virtual void Encode(IPackage& package, Base::ByteWriter& writer) = 0;
};

class IDecoderHandler : public virtual Base::Object {
public:
    /// `reader` covers exactly one frame body or message. Null skips it.
    virtual std::shared_ptr<IPackage> Decode(Base::ByteReader& reader) = 0;
};

class IReceivePostProcessingHandler : public virtual Base::Object {
public:
    /// False drops the package: the channel neither matches, acknowledges, dispatches nor releases it.
    virtual bool PostProcessing(INetChannel& channel, const std::shared_ptr<IPackage>& package) = 0;
};

}  // namespace Framework::Net
