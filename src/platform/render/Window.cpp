/*
 * Opens an SDL window with an OpenGL ES 3.0 context, turns SDL events into calls on `Application`
 * and `Pointer`, and brings finished frames to the screen. The constructor builds the video
 * system, the window and the context in that order, and destruction runs backwards, so the context
 * goes before its window and SDL goes last. `PumpEvents` feeds `Handle`, which converts window
 * coordinates to pixels counted from the bottom. `Present` copies a frame, limits the queue of the
 * driver and then swaps. The file-wide `sIsOnScreen` turns copying and swapping off for an
 * off-screen display.
 */
#include "platform/render/Window.h"

#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "base/Format.h"
#include "platform/engine/Application.h"
#include "platform/render/Host.h"
#include "platform/render/Pointer.h"

namespace Engine {
namespace {

using Action = PointerInput::Action;

// False before a window is fully open and again once its destructor has run, so the static
// `IsOnScreen` can answer without a window.
bool sIsOnScreen = false;

// A driver that never finishes a frame stalls the loop no longer than this each time.
constexpr GLuint64 MostWaitNanoseconds = 1'000'000'000;

[[noreturn]] void Fail(std::string_view reason) {
    // The text of SDL is read here, so no other SDL call may come between the failure and this
    // one.
    throw std::runtime_error(Base::Format("The display can not be opened: {0} ({1}).", reason, SDL_GetError()));
}

std::set<std::string> LoadedLibraries() {
    std::set<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::set<std::string>*>(names)->emplace(library->dlpi_name);
            // Any other value would end the walk at this library.
            return 0;
        },
        &libraries);
    return libraries;
}

// Graphics drivers hold memory in their globals for good. Unloading one would turn that memory into leaks. What was
// there before the video system is not its driver, and opening each of those again would cost milliseconds.
void KeepDriversLoaded(const std::set<std::string>& earlier) {
    for (const auto& library : LoadedLibraries()) {
        // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE then marks it to stay
        // mapped after its last dlclose.
        if (!earlier.contains(library)) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

SDL_Window* CreateWindow(const DisplaySettings& settings) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window itself needs no depth, since `Present` copies nothing but colour into it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = Application::ScreenSize();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen && !settings.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags);
}

}  // namespace

// The snapshot is taken before SDL_VideoInit, so that libraries which the video system loads count
// as new.
Window::VideoSystem::VideoSystem(bool isOffscreen) : earlierLibraries(LoadedLibraries()) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this SDL would also report touches as mouse events, and one finger would reach
    // `Pointer` twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_VideoInit(isOffscreen ? "offscreen" : nullptr) != 0) Fail("there is no video system");
    // Given no driver name, SDL chooses one itself and may end up with the off-screen one. That
    // counts as a failure unless it was asked for.
    if (!isOffscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A constructor that throws gets no destructor call, so the video system is closed here.
        // The error text is set afterwards, for `Fail` to append.
        SDL_VideoQuit();
        SDL_SetError("it can run off screen instead");
        Fail("this machine has no screen");
    }
}

Window::VideoSystem::~VideoSystem() {
    // This comes before SDL_VideoQuit, which may unload the drivers. It also catches libraries
    // that were loaded after the constructor made the same call.
    KeepDriversLoaded(earlierLibraries);
    SDL_VideoQuit();
    SDL_Quit();
}

Window::Window(const DisplaySettings& settings)
    : mVideo(settings.offscreen),
      mWindow(CreateWindow(settings), SDL_DestroyWindow),
      mContext(mWindow ? SDL_GL_CreateContext(mWindow.get()) : nullptr, SDL_GL_DeleteContext) {
    KeepDriversLoaded(mVideo.earlierLibraries);
    // A window that could not be created leaves the context null too, so this one check covers
    // both.
    if (!mContext) Fail("this machine has no OpenGL ES 3.0");
    GlObject::SetContextOpen(true);
    sIsOnScreen = !settings.offscreen;
    if (!sIsOnScreen) return;
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    Host::SetScreenSleepAllowed(Host::IsScreenSleepAllowed());
    // The real size can differ from the requested one, in full screen or on a high-density
    // display.
    Application::SetScreenSize(PixelSize());
}

Window::~Window() {
    // The body runs before the members are destroyed, so `GlObject` is told while the context
    // still exists.
    GlObject::SetContextOpen(false);
    sIsOnScreen = false;
}

bool Window::IsOnScreen() {
    return sIsOnScreen;
}

Vector2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

Vector2 Window::ToPixels(int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    // SDL counts y from the top, and the half moves the point to the centre of its unit. In a
    // window of 800 x 600 with a screen size of 1600 x 1200, the corner (0, 0) becomes (0.5,
    // 599.5) and then (1, 1199).
    return (Vector2(x, size.y - 1 - y) + 0.5f) * Application::ScreenSize() / Vector2(size);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Base::RunReported([&] { Handle(event); });
}

void Window::Handle(const SDL_Event& event) {
    const auto touch = [&](Action action) {
        const auto& finger = event.tfinger;
        // Finger positions run from 0 to 1 across the window, so they skip `ToPixels`: (0.25,
        // 0.25) on 1600 x 1200 gives (400, 900).
        Pointer::Send({action, Vector2(finger.x, 1 - finger.y) * Application::ScreenSize(), finger.fingerId});
    };
    const auto button = [&](Action action) {
        if (event.button.button == SDL_BUTTON_LEFT) Pointer::Send({action, ToPixels(event.button.x, event.button.y)});
    };
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION: return Pointer::Send({Action::Move, ToPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN: return button(Action::Down);
        case SDL_MOUSEBUTTONUP: return button(Action::Up);
        case SDL_FINGERMOTION: return touch(Action::Move);
        case SDL_FINGERDOWN: return touch(Action::Down);
        case SDL_FINGERUP: return touch(Action::Up);
        default: return;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Application::SetScreenSize(PixelSize());
        case SDL_WINDOWEVENT_LEAVE: return Pointer::Send({Action::Cancel});
        default: return;
    }
}

void Window::Present(RenderTarget& frame) {
    if (sIsOnScreen) {
        const glm::ivec2 size = PixelSize();
        frame.Activate();
        // Only the drawing side moves to the window; the blit reads from the framebuffer that
        // `Activate` left bound for reading.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // This runs off screen too, where no swap follows and its flush is what sends the commands to
    // the driver.
    LimitFramesInFlight();
    if (sIsOnScreen) SDL_GL_SwapWindow(mWindow.get());
}

// The array is a ring. With two slots, frames 0 and 1 fill them, and frame 2 waits for the fence
// of frame 0 before taking its slot. That leaves frames 1 and 2 in flight.
void Window::LimitFramesInFlight() {
    std::unique_ptr<void, FenceDeleter> fence(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // The wait below passes no flush flag, so a fence still held back in the command queue could
    // keep it waiting until the time runs out.
    glFlush();
    auto& oldest = mFramesInFlight[mOldestFrame];
    if (oldest) glClientWaitSync(static_cast<GLsync>(oldest.get()), 0, MostWaitNanoseconds);
    oldest = std::move(fence);
    mOldestFrame = (mOldestFrame + 1) % mFramesInFlight.size();
}

void Window::FenceDeleter::operator()(void* fence) const {
    glDeleteSync(static_cast<GLsync>(fence));
}

}  // namespace Engine
