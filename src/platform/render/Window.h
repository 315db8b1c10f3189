#pragma once

#include <deque>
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

    VideoSystem mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    // A fence after each frame that the driver may still be drawing, oldest first; they go before the context.
    std::deque<std::unique_ptr<void, void (*)(void*)>> mFramesInFlight;
};

}  // namespace Engine
