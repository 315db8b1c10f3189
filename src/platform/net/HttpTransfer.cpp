/*
 * Sets up a libcurl easy handle for one request and passes what comes back to the receiver
 * registered in the group. Prepare creates the handle and has to succeed before libcurl runs it;
 * libcurl then calls OnHeaderLine and OnData with the transfer as their last argument. OnData goes
 * on to Deliver, which shows the head before the first bytes. A refusal or an exception there is
 * kept in mRefusal, stops the transfer and becomes the error text when Finish calls End.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "base/Text.h"

namespace Platform::Net {
namespace {

using namespace std::string_view_literals;

// Each transfer allocates its own. With larger ones the heap grows and shrinks for every file, at a cost in page
// faults.
constexpr long ReceiveBufferSize = 64 * 1024;
constexpr long MaxRedirects = 10;
constexpr int PartialContent = 206;
static_assert(IHttpReceiver::MaxChunkSize == CURL_MAX_WRITE_SIZE);

// libcurl frames the body itself, so a length or transfer encoding from the caller could
// contradict it. A line break in a value would begin another header line, and a NUL would cut off
// the C string that AddHeaderLine passes on.
bool IsValidHeader(std::string_view name, std::string_view value) {
    const auto isToken = [](char c) {
        return c > ' ' && c < '\x7f' && R"("(),/:;<=>?@[\]{})"sv.find(c) == std::string::npos;
    };
    const auto key = Base::ToLowerAscii(name);
    if (key == "content-length" || key == "transfer-encoding") return false;
    return !name.empty() && std::ranges::all_of(name, isToken) && value.find_first_of("\r\n\0"sv) == value.npos;
}

// The environment's proxy is followed, but it can not reach this device's own servers.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed == nullptr) listed = "";
    return listed == "*"sv ? listed : std::string("localhost,127.0.0.1,::1,") + listed;
}

std::uint64_t ReadRangeStart(CURL* handle) {
    constexpr auto Unit = "bytes "sv;
    curl_header* header = nullptr;
    if (curl_easy_header(handle, "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
        const std::string_view range = header->value;
        if (range.starts_with(Unit)) {
            const auto first = Base::Split(range.substr(Unit.size()), '-').front();
            if (const auto start = Base::ParseNumber<std::uint64_t>(first)) return *start;
        }
    }
    throw Base::FormatError("The partial answer does not say which part it is.");
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::shared_ptr<HttpTransferGroup> group,
                           std::shared_ptr<IHttpReceiver> receiver)
    : mRequest(std::move(request)), mGroup(std::move(group)), mId(mGroup->Add(std::move(receiver))) {}

template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    const auto result = curl_easy_setopt(Handle(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

void HttpTransfer::Prepare() {
    mHandle.reset(curl_easy_init());
    if (!mHandle) throw std::bad_alloc();
    PrepareAddress();
    PrepareTrust();
    PrepareHeaders();
    if (mRequest.body) {
        // The size is given because the body may hold NULs. libcurl does not copy the body, so
        // mRequest must outlive the transfer. For an empty one a real empty string is passed,
        // since a null pointer would make libcurl ask its read callback for data.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body->size()));
        Set(CURLOPT_POSTFIELDS, mRequest.body->empty() ? "" : Base::AsText(*mRequest.body).data());
    }
    if (mRequest.rangeStart > 0) Set(CURLOPT_RANGE, (std::to_string(mRequest.rangeStart) + "-").c_str());
    // Zero means no limit to libcurl, and negative values become zero. The upper bound is about
    // 24.8 days.
    Set(CURLOPT_TIMEOUT_MS,
        static_cast<long>(std::clamp<std::int64_t>(mRequest.timeout.count(), 0, std::numeric_limits<int>::max())));
    Set(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up on a slow name lookup must not hold up the other transfers.
    // The handle keeps pointers to this buffer and to the header list; both are declared before
    // mHandle and so are destroyed after it.
    Set(CURLOPT_ERRORBUFFER, mErrorText.data());
    Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    mLastArrival = Clock::now();
}

void HttpTransfer::PrepareAddress() {
    const auto url = Base::ToLowerAscii(mRequest.url);
    const bool isSecure = url.starts_with("https://");
    if ((!isSecure && !url.starts_with("http://")) || url.find('\0') != url.npos) {
        throw std::invalid_argument("The address is not an http or https URL.");
    }
    Set(CURLOPT_URL, mRequest.url.c_str());
    // This holds for redirects too, so a transfer that began with https fails rather than go on
    // over http.
    Set(CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
}

// With both a file and a folder of roots, each connection would parse the whole file again. The system's folder is
// read one root at a time, and a file alone is parsed once.
void HttpTransfer::PrepareTrust() {
    constexpr const char* None = nullptr;
    const char* systemFolder = nullptr;
    if (!mSettings.trustedRoots.empty()) {
        Set(CURLOPT_CAINFO, mSettings.trustedRoots.c_str());
        // With the folder left set, the system's roots would be accepted beside the configured
        // ones.
        Set(CURLOPT_CAPATH, None);
    } else if (curl_easy_getinfo(Handle(), CURLINFO_CAPATH, &systemFolder) == CURLE_OK && systemFolder) {
        Set(CURLOPT_CAINFO, None);
    }
}

// "Name;" sends an empty header, and "Name:" keeps the library from adding its own.
void HttpTransfer::PrepareHeaders() {
    for (const auto& [name, value] : mRequest.headers) {
        if (IsValidHeader(name, value)) AddHeaderLine(Base::Trim(value).empty() ? name + ";" : name + ": " + value);
    }
    // Without this line libcurl would label a body as form data. A type given by the caller still
    // goes out as its own line.
    AddHeaderLine("Content-Type:");
    AddHeaderLine("Expect:");
    Set(CURLOPT_HTTPHEADER, mHeaders.get());
}

void HttpTransfer::AddHeaderLine(const std::string& line) {
    auto* first = curl_slist_append(mHeaders.get(), line.c_str());
    if (!first) throw std::bad_alloc();
    // Appending to an existing list returns the same first node, and resetting the owner to that
    // node would free the list.
    if (!mHeaders) mHeaders.reset(first);
}

HttpTransfer::Clock::time_point HttpTransfer::StallDeadline() const {
    if (mRequest.stallTimeout.count() <= 0) return Clock::time_point::max();
    // The cap keeps a huge timeout from overflowing the clock's finer unit.
    return mLastArrival + std::min<std::chrono::milliseconds>(mRequest.stallTimeout, std::chrono::years(1));
}

std::size_t HttpTransfer::OnHeaderLine(char*, std::size_t, std::size_t size, void* transfer) {
    static_cast<HttpTransfer*>(transfer)->mLastArrival = Clock::now();
    return size;
}

std::size_t HttpTransfer::OnData(char* data, std::size_t, std::size_t size, void* transfer) {
    return static_cast<HttpTransfer*>(transfer)->Deliver(Base::AsBytes({data, size})) ? size : CURL_WRITEFUNC_ERROR;
}

HttpHead HttpTransfer::ReadHead() const {
    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    HttpHead head{.status = static_cast<int>(status)};
    if (length >= 0) head.contentLength = length;
    if (status == PartialContent) head.offset = ReadRangeStart(Handle());
    return head;
}

bool HttpTransfer::Deliver(Base::ByteSpan chunk) {
    bool isWanted = true;
    try {
        // The flag is set before the call, so a receiver that throws in OnHead is not shown the
        // head again. After a cancel, Call does nothing and isWanted stays true; the return line
        // then stops the transfer without recording a refusal.
        if (!std::exchange(mHasHead, true)) {
            mGroup->Call(mId, [&](IHttpReceiver& receiver) { isWanted = receiver.OnHead(ReadHead()); });
        }
        if (isWanted && !chunk.empty()) {
            mGroup->Call(mId, [&](IHttpReceiver& receiver) { isWanted = receiver.OnBody(chunk); });
        }
    } catch (const std::exception& error) {
        isWanted = false;
        mRefusal = error.what();
    } catch (...) {
        isWanted = false;
    }
    if (!isWanted && mRefusal.empty()) mRefusal = "The answer was refused.";
    // Taken after the receiver has run, so that its own time does not count as a stall.
    mLastArrival = Clock::now();
    return isWanted && !IsCancelled();
}

void HttpTransfer::Finish(CURLcode result) {
    if (result == CURLE_OK) Deliver({});  // An answer without a body has not shown its head yet.
    // libcurl knows a refusal as a mere write error, so the kept text goes first. After a success
    // without a refusal the text is empty.
    if (result == CURLE_OK || !mRefusal.empty()) return End(mRefusal);
    End(mErrorText.front() != '\0' ? mErrorText.data() : curl_easy_strerror(result));
}

void HttpTransfer::End(const std::string& error) {
    mGroup->Call(mId, [&](IHttpReceiver& receiver) {
        // Removed first, so that a second End finds no receiver and does nothing.
        mGroup->Remove(mId);
        Base::RunReported([&] { receiver.OnEnd(error); });
    });
}

}  // namespace Platform::Net
