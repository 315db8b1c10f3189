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
    const auto end = url.find("://");
    if (end == std::string_view::npos || end == 0) return false;
    const auto scheme = Base::ToLowerAscii(url.substr(0, end));
    return scheme != "file" && scheme.front() != '-' &&
           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

std::string ClipboardText() {
    if (!Window::IsOnScreen()) return State().clipboard;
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
    if (Window::IsOnScreen() && SDL_OpenURL(url.c_str()) != 0) {
        Console::Error(Base::Format("'{0}' could not be opened: {1}", url, SDL_GetError()));
    }
    UrlOpened()(url);
}

Base::Multicast<void(const std::string&)>& UrlOpened() {
    return State().urlOpened;
}

}  // namespace Engine::Host
