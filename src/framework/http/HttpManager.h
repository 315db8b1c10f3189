#pragma once

#include <map>
#include <memory>
#include <stop_token>
#include <vector>

#include "framework/base/FrameworkModule.h"
#include "framework/http/HttpHandle.h"

namespace Framework::Http {

/// The HTTP module.
class HttpManager final : public FrameworkModule, public IHttpManager {
public:
    const std::vector<std::shared_ptr<IHttpHandle>>& TotalRequests() const override { return mHandles; }

    std::shared_ptr<IHttpHandle> Request(const std::string& url,
                                         std::shared_ptr<HttpRequestParam> requestParam) override;
    void RemoveRequest(std::shared_ptr<IHttpHandle> handle) override;
    void RemoveAllRequests() override;

private:
    struct Running {
        std::shared_ptr<HttpRequestParam> param;
        std::unique_ptr<std::stop_callback<Base::Action>> cancel;
    };

    void Shutdown() override;

    void Start(const std::string& url, std::shared_ptr<HttpRequestParam> param,
               const std::shared_ptr<HttpHandle>& handle);
    void End(const IHttpHandle* handle);

    std::vector<std::shared_ptr<IHttpHandle>> mHandles;
    std::map<const IHttpHandle*, Running> mRunning;
    bool mIsShutDown = false;
};

}  // namespace Framework::Http
