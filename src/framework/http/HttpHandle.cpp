#include "framework/http/HttpHandle.h"

#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Http {

std::shared_ptr<HttpHandle> HttpHandle::Create() {
    return ReferencePool::Acquire<HttpHandle>();
}

std::stop_token HttpHandle::Token() {
    if (!mCancellation.stop_possible()) mCancellation = std::stop_source();
    return mCancellation.get_token();
}

void HttpHandle::SetResult(std::string text, std::string error) {
    if (!IsWaiting()) return;
    mText = std::move(text);
    Complete(std::move(error));
}

void HttpHandle::SetResult(Base::Bytes bytes, std::string error) {
    if (!IsWaiting()) return;
    mBytes = std::move(bytes);
    Complete(std::move(error));
}

void HttpHandle::SetResult(std::string error) {
    if (!IsWaiting()) return;
    const auto cancellation = mCancellation;  // A listener may pass the handle on to another request.
    Complete(std::move(error));
    cancellation.request_stop();
}

void HttpHandle::Release() {
    if (IsValid()) ReferencePool::Release(Base::Share(*this));
}

void HttpHandle::Clear() {
    std::exchange(mCancellation, std::stop_source(std::nostopstate)).request_stop();
    ResetCompletion();
    std::string().swap(mText);
    mBytes = Base::Bytes();
}

}  // namespace Framework::Http
