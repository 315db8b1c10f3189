#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "framework/http/IHttpManager.h"

namespace Framework::Http {

/// The pooled handle of a request. Only its first result counts.
class HttpHandle final : public IHttpHandle {
public:
    static std::shared_ptr<HttpHandle> Create();

    const std::string& Text() const override { return mText; }
    const Base::Bytes& Bytes() const override { return mBytes; }
    bool IsValid() const { return IsAlive(); }
    /// Is stopped when the handle fails or is released.
    std::stop_token Token();

    void SetResult(std::string text, std::string error);
    void SetResult(Base::Bytes bytes, std::string error);
    void SetResult(std::string error);

    void Release() override;
    void Clear() override;

private:
    bool IsWaiting() const { return IsValid() && !IsDone(); }

    std::string mText;
    Base::Bytes mBytes;
    std::stop_source mCancellation{std::nostopstate};
};

}  // namespace Framework::Http
