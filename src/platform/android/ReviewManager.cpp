#include "platform/android/ReviewManager.h"

#include "base/Bytes.h"
#include "base/MainThread.h"
#include "platform/crypto/Random.h"
#include "platform/engine/Console.h"

namespace Platform::Android {

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    mIssued = Base::ToHex(Crypto::RandomBytes(8));
    return Later(mIssued, {});
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const std::string& reviewInfo) {
    if (reviewInfo.empty() || reviewInfo != std::exchange(mIssued, {})) return Later({}, "InvalidRequest");
    Engine::Console::Warning("This review is simulated: a desktop has no store.");
    return Later({}, {});
}

std::shared_ptr<ReviewOperation> ReviewManager::Later(std::string result, std::string error) {
    auto operation = std::make_shared<ReviewOperation>();
    Base::MainThread::Post([operation, result = std::move(result), error = std::move(error)] {
        operation->mResult = result;
        operation->Complete(error);
    });
    return operation;
}

}  // namespace Platform::Android
