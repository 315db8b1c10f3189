#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Bytes.h"
#include "framework/reference_pool/IReference.h"

namespace Framework::Http {

/// How an answer is read: `Text` and `Json` as text, and anything else as bytes.
struct HttpResponseType {
    static constexpr const char* ArrayBuffer = "arraybuffer";
    static constexpr const char* Blob = "blob";
    static constexpr const char* Json = "json";
    static constexpr const char* Text = "text";
    static constexpr const char* FormData = "formdata";
};

using HttpHeaders = std::map<std::string, std::string>;

/// What to send. Pooled; it belongs to the HTTP module from `Request` on.
class HttpRequestParam final : public IReference {
public:
    /// "POST", in any letter case, sends `text` as JSON. Every other method is a GET without a body. `timeOut` is in
    /// seconds, for the whole request; zero or less sets no limit.
    static std::shared_ptr<HttpRequestParam> Create(std::string method, HttpHeaders headers, std::string text,
                                                    std::string responseType, float timeOut);
    /// Likewise, for bytes that are sent as they are.
    static std::shared_ptr<HttpRequestParam> Create(std::string method, HttpHeaders headers, Base::Bytes bytes,
                                                    std::string responseType, float timeOut);

    float Timeout() const { return mTimeout; }
    const std::string& Method() const { return mMethod; }
    const HttpHeaders& Headers() const { return mHeaders; }
    bool IsBinary() const { return mIsBinary; }
    const Base::Bytes& Bytes() const { return mBytes; }
    const std::string& Text() const { return mText; }
    const std::string& ResponseType() const { return mResponseType; }

    void Clear() override;

private:
    float mTimeout = 0;
    std::string mMethod;
    HttpHeaders mHeaders;
    std::string mText;
    Base::Bytes mBytes;
    bool mIsBinary = false;
    std::string mResponseType;
};

}  // namespace Framework::Http
