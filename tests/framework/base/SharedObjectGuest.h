#pragma once

// What SharedObjectTest and the shared object that it loads both compile, each for itself.

#include <stdexcept>

#include "framework/event/EventArgs.h"

namespace Tests {

struct Discard : Framework::Event::EventArgs<Discard> {
    int Tile = 0;
    auto Fields() { return std::tie(Tile); }
};

struct Foul : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct IGuest : virtual Base::Object {
    /// Publishes a `Discard` with itself as the sender, then throws a `Foul`.
    virtual void Play(int tile) = 0;
};

}  // namespace Tests

extern "C" void RegisterGuest();
