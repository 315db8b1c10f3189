#pragma once

namespace Platform::Android {

/// Lists the log viewer and the web view.
void RegisterTypes();

}  // namespace Platform::Android
