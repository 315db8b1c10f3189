#pragma once

#include <cstdint>
#include <memory>

#include "base/Enum.h"
#include "base/Object.h"

namespace Framework {

enum class StartTaskStatus : std::uint8_t {
    /// Finished at once.
    Done = 0,
    /// The agent keeps the task and advances it in later updates.
    CanResume = 1,
    /// The task keeps its place among the waiting ones.
    HasToWait = 2,
    /// The task is dropped.
    UnknownError = 3,
};
BOOST_DESCRIBE_ENUM(StartTaskStatus, Done, CanResume, HasToWait, UnknownError)

/// Does the work of one task at a time for a `TaskPool`.
template <class T>
class ITaskAgent : public virtual Base::Object {
public:
    /// The task that it works on, or null.
    virtual std::shared_ptr<T> Task() const = 0;
    virtual void Init() = 0;
    virtual StartTaskStatus Start(std::shared_ptr<T> task) = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// Drops the task.
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Framework
