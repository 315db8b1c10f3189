/*
 * Reaches the clipboard, the screen saver and the browser through SDL, and keeps one state for the
 * process. The setters record their value first and call SDL only while a window is on screen.
 * Addresses are filtered, then handed over, then announced to the listeners of `UrlOpened`.
 */
#include "platform/render/Host.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "base/Format.h"
#include "base/Immortal.h"
#include "base/Text.h"
#include "platform/engine/Console.h"
#include "platform/render/Window.h"

namespace Engine::Host {
namespace {

struct HostState {
    std::string clipboard;
    bool isScreenSleepAllowed = true;
    Base::Multicast<void(const std::string&)> urlOpened;
};

HostState& State() {
    static Base::Immortal<HostState> state;
    return *state;
}

bool IsSafeToOpen(std::string_view url) {
    const auto lower = Base::ToLowerAscii(url);
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

std::string ClipboardText() {
    // On screen the system's clipboard answers instead, so text copied in another program is seen.
    if (!Window::IsOnScreen()) return State().clipboard;
    // SDL allocates this text, and it has to go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    State().clipboard = text;
    if (Window::IsOnScreen()) SDL_SetClipboardText(text.c_str());
}

bool IsScreenSleepAllowed() {
    return State().isScreenSleepAllowed;
}

void SetScreenSleepAllowed(bool isAllowed) {
    State().isScreenSleepAllowed = isAllowed;
    if (Window::IsOnScreen()) isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void OpenUrl(const std::string& url) {
    if (!IsSafeToOpen(url)) return Console::Error(Base::Format("'{0}' is not an address that may be opened.", url));
    // A failure is only logged: the listeners below are still called, as they are without a
    // window.
    if (Window::IsOnScreen() && SDL_OpenURL(url.c_str()) != 0) {
        Console::Error(Base::Format("'{0}' could not be opened: {1}", url, SDL_GetError()));
    }
    UrlOpened()(url);
}

Base::Multicast<void(const std::string&)>& UrlOpened() {
    return State().urlOpened;
}

}  // namespace Engine::Host
