#pragma once

#include <string>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "framework/localization/ILocalizationManager.h"

namespace EngineFramework {

/// A `Host` component that hears of each change of language from its waking on, active or not.
template <class Host>
class Localized : public Host {
protected:
    void OnWake() override {
        mEventManager->Subscribe(Change::EventId(), {this, &Localized::Receive});
        Host::OnWake();
    }
    void OnDestroy() override {
        if (mEventManager) mEventManager->Unsubscribe(Change::EventId(), {this, &Localized::Receive});
        Host::OnDestroy();
    }

    std::string InCurrentLanguage(const std::string& assetName) const {
        return Framework::Localization::LocalizedAssetName(assetName, mLocalizationManager->CurrentLanguage());
    }

    Framework::ModuleRef<Framework::Localization::ILocalizationManager> mLocalizationManager;

private:
    using Change = Framework::Localization::LanguageChangeEventArgs;

    virtual void OnLanguageChanged() = 0;

    // One faulty text must not keep the rest of the screen in the old language.
    void Receive(const Base::Any&, Framework::Event::IEventArgs&) {
        Base::RunReported([&] { OnLanguageChanged(); });
    }

    Framework::ModuleRef<Framework::Event::IEventManager> mEventManager;
};

}  // namespace EngineFramework
