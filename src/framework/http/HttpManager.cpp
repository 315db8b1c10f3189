#include "framework/http/HttpManager.h"

#include <algorithm>

#include "base/Text.h"
#include "framework/log/Log.h"
#include "framework/reference_pool/ReferencePool.h"
#include "platform/net/HttpClient.h"

namespace Framework::Http {
namespace {

constexpr std::chrono::duration<float> LongestTimeout = std::chrono::weeks(1);

Platform::Net::HttpRequest MakeRequest(const std::string& url, const HttpRequestParam& param) {
    Platform::Net::HttpRequest request{.url = url, .headers = {param.Headers().begin(), param.Headers().end()}};
    if (param.Timeout() > 0) {
        const auto seconds = std::min(std::chrono::duration<float>(param.Timeout()), LongestTimeout);
        request.timeout = std::chrono::ceil<std::chrono::milliseconds>(seconds);
    }
    if (Base::ToUpperAscii(param.Method()) != "POST") return request;

    request.body = param.IsBinary() ? param.Bytes() : Base::ToBytes(param.Text());
    if (!param.IsBinary()) {
        std::erase_if(request.headers,
                      [](const auto& header) { return Base::ToLowerAscii(header.first) == "content-type"; });
        request.headers.emplace_back("Content-Type", "application/json");
    }
    return request;
}

std::string ReadText(Base::ByteSpan body) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    auto text = Base::AsText(body);
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return Base::RepairUtf8(text);
}

void Deliver(Platform::Net::HttpResponse response, bool isText, HttpHandle& handle) {
    if (!response.error.empty()) {
        handle.SetResult(std::move(response.error));
    } else if (isText) {
        handle.SetResult(ReadText(response.body), {});
    } else {
        handle.SetResult(std::move(response.body), {});
    }
}

}  // namespace

std::shared_ptr<IHttpHandle> HttpManager::Request(const std::string& url,
                                                  std::shared_ptr<HttpRequestParam> requestParam) {
    if (!requestParam || !requestParam->IsAlive()) {
        Log::Error("RequestParam is invalid.");
        return nullptr;
    }
    auto handle = HttpHandle::Create();
    if (mIsShutDown) {
        ReferencePool::Release(std::move(requestParam));
        handle->SetResult("The HTTP module has been shut down.");
    } else {
        Start(url, std::move(requestParam), handle);
    }
    return handle;
}

void HttpManager::Start(const std::string& url, std::shared_ptr<HttpRequestParam> param,
                        const std::shared_ptr<HttpHandle>& handle) {
    const bool isText =
        param->ResponseType() == HttpResponseType::Text || param->ResponseType() == HttpResponseType::Json;
    // The transfer holds its own client, so that only cancelling ends it early.
    const auto client = std::make_shared<Platform::Net::HttpClient>();
    auto completed = [this, client, isText, use = Base::Ref(handle)](Platform::Net::HttpResponse response) {
        if (const auto held = use.Lock()) Deliver(std::move(response), isText, *held);
        if (use) End(use.Get());
    };
    client->Send(MakeRequest(url, *param), {this, std::move(completed)});

    auto cancel =
        std::make_unique<std::stop_callback<Base::Action>>(handle->Token(), [this, client, key = handle.get()] {
            client->Cancel();
            End(key);
        });
    mHandles.push_back(handle);
    mRunning.emplace(handle.get(), Running{std::move(param), std::move(cancel)});
}

void HttpManager::End(const IHttpHandle* handle) {
    auto running = mRunning.extract(handle);
    if (!running) return;
    std::erase_if(mHandles, [&](const auto& listed) { return listed.get() == handle; });
    ReferencePool::Release(std::move(running.mapped().param));
}

void HttpManager::RemoveRequest(std::shared_ptr<IHttpHandle> handle) {
    if (handle) handle->Release();
}

void HttpManager::RemoveAllRequests() {
    for (const auto& handle : std::vector<Base::Ref<IHttpHandle>>(mHandles.begin(), mHandles.end())) {
        RemoveRequest(handle.Lock());
    }
}

void HttpManager::Shutdown() {
    mIsShutDown = true;
    while (!mHandles.empty()) {
        const auto handle = mHandles.front();
        End(handle.get());  // First, so that releasing does not cancel.
        handle->Release();
    }
}

}  // namespace Framework::Http
