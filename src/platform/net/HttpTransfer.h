#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "platform/net/HttpTransferGroup.h"
#include "platform/net/Settings.h"

namespace Platform::Net {

/// One request on its way. Made on any thread, and used on the HTTP thread from then on. Private to this library.
class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    HttpTransfer(HttpRequest request, std::shared_ptr<HttpTransferGroup> group,
                 std::shared_ptr<IHttpReceiver> receiver);
    ~HttpTransfer() { mGroup->Remove(mId); }

    /// Throws for a request that can not be made.
    void Prepare();
    CURL* Handle() const { return mHandle.get(); }

    bool IsCancelled() const { return !mGroup->Contains(mId); }
    /// When it counts as stalled unless something arrives.
    Clock::time_point StallDeadline() const;

    void Finish(CURLcode result);
    void End(const std::string& error);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void PrepareAddress();
    void PrepareTrust();
    void PrepareHeaders();
    void AddHeaderLine(const std::string& line);

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* transfer);
    HttpHead ReadHead() const;
    /// Returns whether the receiver wants more.
    bool Deliver(Base::ByteSpan chunk);

    const HttpRequest mRequest;
    const Settings mSettings = CurrentSettings();
    const std::shared_ptr<HttpTransferGroup> mGroup;
    const HttpTransferGroup::Id mId;
    Clock::time_point mLastArrival;
    bool mHasHead = false;
    std::string mRefusal;
    std::array<char, CURL_ERROR_SIZE> mErrorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaders{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{nullptr, &curl_easy_cleanup};
};

}  // namespace Platform::Net
