#pragma once

#include <utility>

namespace Base {

/// A function-local static that is never destroyed, for process-wide state that other destructors may still use.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... arguments) : mValue(std::forward<Args>(arguments)...) {}
    ~Immortal() {}

    T& operator*() { return mValue; }
    T* operator->() { return &mValue; }

private:
    union {
        T mValue;
    };
};

}  // namespace Base
