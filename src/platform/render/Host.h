#pragma once

#include <string>

#include "base/Multicast.h"

/// Services of the desktop around the window. Without a window on screen, they reach nothing outside this process.
/// Main thread only.
namespace Engine::Host {

std::string ClipboardText();
void SetClipboardText(const std::string& text);

bool IsScreenSleepAllowed();
void SetScreenSleepAllowed(bool isAllowed);

/// Hands an "http", "https" or "market" address to the browser or the store. Any other text is refused with an error
/// line, since addresses come from servers.
void OpenUrl(const std::string& url);
/// Raised for each address that was not refused.
Base::Multicast<void(const std::string&)>& UrlOpened();

}  // namespace Engine::Host
