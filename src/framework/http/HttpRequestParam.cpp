#include "framework/http/HttpRequestParam.h"

#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Http {

std::shared_ptr<HttpRequestParam> HttpRequestParam::Create(std::string method, HttpHeaders headers, std::string text,
                                                           std::string responseType, float timeOut) {
    auto param = ReferencePool::Acquire<HttpRequestParam>();
    param->mTimeout = timeOut;
    param->mMethod = std::move(method);
    param->mHeaders = std::move(headers);
    param->mText = std::move(text);
    param->mResponseType = std::move(responseType);
    return param;
}

std::shared_ptr<HttpRequestParam> HttpRequestParam::Create(std::string method, HttpHeaders headers, Base::Bytes bytes,
                                                           std::string responseType, float timeOut) {
    auto param = Create(std::move(method), std::move(headers), std::string(), std::move(responseType), timeOut);
    param->mBytes = std::move(bytes);
    param->mIsBinary = true;
    return param;
}

void HttpRequestParam::Clear() {
    mMethod.clear();
    mHeaders.clear();
    std::string().swap(mText);
    mBytes = Base::Bytes();
    mIsBinary = false;
    mResponseType.clear();
}

}  // namespace Framework::Http
