#pragma once

#include <utility>

namespace Base {

/// Runs a function when the scope is left, by whichever way. The function must not throw.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : mFunction(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { mFunction(); }

private:
    Function mFunction;
};

}  // namespace Base
