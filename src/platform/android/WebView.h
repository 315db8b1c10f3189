#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Host.h"

namespace Platform::Android {

/// Shows web pages. A desktop has no view to embed, and hands them to its browser.
class WebView final : public Engine::Component {
public:
    void Show(const std::string& url) { Engine::Host::OpenUrl(url); }
};

}  // namespace Platform::Android
