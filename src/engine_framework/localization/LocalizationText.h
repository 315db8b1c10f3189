#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine_framework/localization/Localized.h"
#include "platform/canvas/Text.h"

namespace EngineFramework {

/// Keeps a label's text in the current language. Without a label, which by default is the one on its own object from
/// its waking on, the setters do nothing. A refresh passes the parameters up to the first empty one.
class LocalizationText final : public Localized<Engine::Component> {
public:
    template <std::convertible_to<std::string_view>... Params>
        requires(sizeof...(Params) <= 4)
    void SetText(std::string key, const Params&... params) {
        Show({}, {}, true, std::move(key), {Base::ToText(params)...});
    }
    template <std::convertible_to<std::string_view>... Params>
        requires(sizeof...(Params) <= 4)
    void SetTextByConfig(std::string packageName, std::string assetName, std::string key, const Params&... params) {
        Show(std::move(packageName), std::move(assetName), false, std::move(key), {Base::ToText(params)...});
    }

    const std::string& GetKey() const { return Key; }
    /// Only stores them, for the next refresh.
    void ForceSetText(std::string key, std::string param0 = {}, std::string param1 = {}, std::string param2 = {},
                      std::string param3 = {});

    /// The config to read; the basic one when either is empty.
    std::string PackageName;
    std::string AssetName;
    std::string Key;

private:
    void OnWake() override;
    void OnLanguageChanged() override { Refresh(); }

    void Refresh();
    void Show(std::string packageName, std::string assetName, bool isBasic, std::string key,
              std::vector<std::string> params);

    Base::Ref<Engine::Text> mLabel;
    std::string mParam0;
    std::string mParam1;
    std::string mParam2;
    std::string mParam3;

    BOOST_DESCRIBE_CLASS(LocalizationText, (), (PackageName, AssetName, Key), (),
                         (mLabel, mParam0, mParam1, mParam2, mParam3))
};

/// Keeps a place in templates, and does nothing: `LocalizationText` shows markup already.
class LocalizationRichText final : public Engine::Component {};

}  // namespace EngineFramework
