#pragma once

#include <memory>

#include "framework/reference_pool/ReferencePool.h"

namespace Framework::UI {

enum class LoadDataStatus { Success, Failure };

/// The outcome of a window's data load. It starts as `Success`, and the window sets `Failure` to stay unopened.
class LoadDataResult final : public IReference {
public:
    static std::shared_ptr<LoadDataResult> Create(LoadDataStatus status) {
        auto result = ReferencePool::Acquire<LoadDataResult>();
        result->mStatus = status;
        return result;
    }

    LoadDataStatus Status() const { return mStatus; }
    void SetStatus(LoadDataStatus status) { mStatus = status; }

    void Clear() override {}

private:
    LoadDataStatus mStatus = LoadDataStatus::Success;
};

}  // namespace Framework::UI
