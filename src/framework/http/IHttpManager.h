#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Handle.h"
#include "framework/http/HttpRequestParam.h"

namespace Framework::Http {

/// The answer to one request. A status outside 200 to 299 is an error, and an error has no body.
class IHttpHandle : public Base::HandleOf<IHttpHandle>, public IReference {
public:
    /// The body, for the response types that are read as text.
    virtual const std::string& Text() const = 0;
    /// The body, for the other response types.
    virtual const Base::Bytes& Bytes() const = 0;
    const Base::Bytes& Current() const { return Bytes(); }

    /// Gives the handle back, and cancels its request if that is still running. A second call does nothing.
    virtual void Release() = 0;
};

/// Sends one-shot requests, all at once and without retries. Main thread only.
///
///     const auto handle = http->Request(url, HttpRequestParam::Create("POST", {}, json, HttpResponseType::Json, 60));
///     co_await handle->Task();
class IHttpManager : public virtual Base::Object {
public:
    /// The requests that have not ended.
    virtual const std::vector<std::shared_ptr<IHttpHandle>>& TotalRequests() const = 0;

    /// The caller releases the handle. Logs an error and returns null when `requestParam` is null. A request that
    /// outlives the module still reaches its server, but its handle is released and receives nothing.
    virtual std::shared_ptr<IHttpHandle> Request(const std::string& url,
                                                 std::shared_ptr<HttpRequestParam> requestParam) = 0;
    /// Releases the handle, whether or not it is listed.
    virtual void RemoveRequest(std::shared_ptr<IHttpHandle> handle) = 0;
    virtual void RemoveAllRequests() = 0;
};

}  // namespace Framework::Http
