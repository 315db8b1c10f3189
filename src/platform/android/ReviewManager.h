#pragma once

#include <memory>
#include <string>

#include "base/Handle.h"

namespace Platform::Android {

/// One step of the review flow. Its `Error` is the name of the store's error code.
class ReviewOperation final : public Base::HandleOf<ReviewOperation> {
public:
    /// What launches the flow, once it has been requested.
    const std::string& Result() const { return mResult; }

private:
    friend class ReviewManager;

    std::string mResult;
};

/// The store's in-app review flow. A desktop goes through its steps, a frame each, and shows nothing.
class ReviewManager {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    /// Fails with "InvalidRequest" for anything but the result of the last request, which serves once.
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo);

private:
    static std::shared_ptr<ReviewOperation> Later(std::string result, std::string error);

    std::string mIssued;
};

}  // namespace Platform::Android
