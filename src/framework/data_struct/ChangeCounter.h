#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Framework::DataStruct {

/// A container's member that tells its walks when the container is changed, assigned to, moved from or destroyed.
class ChangeCounter {
    struct State {
        std::uint64_t count = 0;
        bool isGone = false;
    };

public:
    class Watch {
    public:
        bool IsGone() const { return mState->isGone; }
        /// Throws std::logic_error after any change.
        void Check() const {
            if (IsGone() || mState->count != mCount)
                throw std::logic_error("The collection was changed during a walk.");
        }

    private:
        friend class ChangeCounter;

        explicit Watch(std::shared_ptr<const State> state) : mState(std::move(state)), mCount(mState->count) {}

        std::shared_ptr<const State> mState;
        std::uint64_t mCount;
    };

    ChangeCounter() = default;
    ChangeCounter(const ChangeCounter&) {}
    ChangeCounter(ChangeCounter&& other) noexcept { other.Note(); }
    ChangeCounter& operator=(ChangeCounter) noexcept {
        Note();
        return *this;
    }
    ~ChangeCounter() {
        if (mState) mState->isGone = true;
    }

    void Note() {
        if (mState) ++mState->count;
    }

    Watch StartWatch() const {
        if (!mState) mState = std::make_shared<State>();
        return Watch(mState);
    }

private:
    mutable std::shared_ptr<State> mState;  // Made by the first walk.
};

}  // namespace Framework::DataStruct
