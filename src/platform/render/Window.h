#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>

#include "platform/render/Display.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The display's window and drawing context. Private to this library.
class Window {
public:
    /// Throws std::runtime_error that says what the machine lacks.
    explicit Window(const DisplaySettings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Whether there is one, and it is not off screen.
    static bool IsOnScreen();

    /// Passes on what happened to `Application` and `Pointer`.
    void PumpEvents();
    /// Shows the target, or off screen only has it drawn.
    void Present(RenderTarget& frame);

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffscreen);
        ~VideoSystem();

        std::set<std::string> earlierLibraries;
    };

    Vector2 PixelSize() const;
    Vector2 ToPixels(int x, int y) const;
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void LimitFramesInFlight();

    struct FenceDeleter {
        void operator()(void* fence) const;
    };

    // The driver queues the frames that it is given, and keeps the memory of its longest queue. Where it draws slower
    // than the loop asks, as on a busy machine, that would be a queue of dozens of frames. After each frame the loop
    // waits until no more than this many are left to draw, so the driver always has the next one at hand.
    static constexpr std::size_t MostFramesInFlight = 2;

    VideoSystem mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    // A fence after each frame that the driver may still be drawing, the oldest at `mOldestFrame`. They go before the
    // context does.
    std::array<std::unique_ptr<void, FenceDeleter>, MostFramesInFlight> mFramesInFlight;
    std::size_t mOldestFrame = 0;
};

}  // namespace Engine
