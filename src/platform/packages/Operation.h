#pragma once

#include <string>

#include "base/Handle.h"

namespace Platform::Packages {

/// Work of the package system. Once begun it goes on whether or not anyone holds it. When the system shuts down it is
/// abandoned: it never completes, and what awaits it is destroyed. Main thread only; owned by a shared_ptr.
class Operation : public Base::HandleOf<Operation> {
public:
    const std::string& PackageName() const { return mPackageName; }
    /// From 0 to 1.
    float Progress() const { return mProgress; }
    /// Raised instead of `Completed`.
    Base::Multicast<void()>& Abandoned() { return mAbandoned; }

protected:
    explicit Operation(std::string packageName) : mPackageName(std::move(packageName)) {}

    /// Has the system hold this until it finishes.
    void Begin();
    void SetProgress(float progress) { mProgress = progress; }
    void Finish(std::string error = {});
    /// Runs `step`, then finishes with the message of what it threw, if anything.
    void FinishAfter(const Base::Action& step);
    /// Ends this object's use. An override stops its own work first.
    virtual void Abandon();

    /// Complete when the main thread's queue is next drained.
    static Base::Task NextFrame();

private:
    friend class PackageSystem;

    static void AbandonAll();

    std::string mPackageName;
    float mProgress = 0;
    Base::Multicast<void()> mAbandoned;
};

}  // namespace Platform::Packages
