#include "platform/android/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "platform/android/LogViewer.h"
#include "platform/android/WebView.h"

namespace Platform::Android {

void RegisterTypes() {
    Base::TypeRegistry::Add<LogViewer, WebView>("Android");
}

}  // namespace Platform::Android
