#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/Delegate.h"

namespace Platform::Net {

struct HttpRequest {
    /// Only `http` and `https` are spoken. Redirects are followed, but one begun on `https` never goes to `http`.
    std::string url;
    /// With a body the request is a POST, and otherwise a GET.
    std::optional<Base::Bytes> body;
    /// Left out are those with a malformed name or a line break, and those that say where the body ends.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Asks for the content from this byte to its end. A server may ignore that: see `HttpHead::offset`.
    std::uint64_t rangeStart = 0;
    /// For the whole request. Zero: none.
    std::chrono::milliseconds timeout{};
    /// The longest time in which nothing may arrive, connecting included. Zero: none.
    std::chrono::milliseconds stallTimeout{};
};

/// What is known of an answer before its body, once redirects have been followed.
struct HttpHead {
    bool IsSuccess() const { return status >= 200 && status < 300; }
    /// The failure to report when the status is not a success.
    std::string StatusError() const { return "The server answered with status " + std::to_string(status) + "."; }

    int status = 0;
    /// The bytes that will follow, when the server says so.
    std::optional<std::uint64_t> contentLength;
    /// Where in the content the body begins: 0 unless the status is 206.
    std::uint64_t offset = 0;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Empty unless the request failed. A status outside 200 to 299 is a failure.
    std::string error;
    /// Empty after a failure.
    Base::Bytes body;
};

/// Takes a streamed answer. Every call is made on the one HTTP thread, which all transfers share, and may come before
/// `Stream` has returned. An exception from `OnHead` or `OnBody` ends the transfer, with its message as the error.
class IHttpReceiver {
public:
    static constexpr std::size_t MaxChunkSize = 16 << 10;

    virtual ~IHttpReceiver() = default;

    /// Once, whatever the status, unless no answer comes. False refuses the body, which ends the transfer as failed.
    virtual bool OnHead(const HttpHead& head) = 0;
    /// `chunk` lives for this call only. False refuses the rest.
    virtual bool OnBody(Base::ByteSpan chunk) = 0;
    /// Once and last, unless cancelled. `error` is empty when the whole body has arrived, whatever the status.
    virtual void OnEnd(const std::string& error) = 0;
};

/// Runs any number of HTTP transfers at once, and cancels them together. A client is cheap: all of them share one
/// thread, started by the first transfer, and one pool of connections. Certificates and host names are verified.
class HttpClient {
public:
    static constexpr std::size_t MaxWholeBodySize = 256 << 20;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Cancels.
    ~HttpClient();

    /// Reads the whole answer. `completed` runs on the main thread, and never inside this call. Any thread.
    void Send(HttpRequest request, Base::Delegate<void(HttpResponse response)> completed);

    /// Hands the answer to `receiver` as it arrives, and keeps that until it has ended or is cancelled. Any thread,
    /// also from a receiver, so that the next transfer need not wait for a frame.
    void Stream(HttpRequest request, std::shared_ptr<IHttpReceiver> receiver);

    /// Ends every transfer of this client. Once it returns, none of their callbacks runs any more, and the client can
    /// be used again. It waits for a receiver's call that is under way, so hold no lock that a receiver takes.
    /// Any thread, but only the main thread can be sure to stop the callback of a `Send`.
    void Cancel();

private:
    std::shared_ptr<class HttpTransferGroup> mGroup;
};

}  // namespace Platform::Net
