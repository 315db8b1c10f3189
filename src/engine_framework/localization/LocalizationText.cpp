#include "engine_framework/localization/LocalizationText.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace EngineFramework {

void LocalizationText::OnWake() {
    if (!mLabel) mLabel = Owner().GetComponent<Engine::Text>();
    Localized::OnWake();
    Refresh();
}

void LocalizationText::ForceSetText(std::string key, std::string param0, std::string param1, std::string param2,
                                    std::string param3) {
    Key = std::move(key);
    mParam0 = std::move(param0);
    mParam1 = std::move(param1);
    mParam2 = std::move(param2);
    mParam3 = std::move(param3);
}

void LocalizationText::Refresh() {
    if (Key.empty()) return;
    std::vector params{mParam0, mParam1, mParam2, mParam3};
    params.erase(std::ranges::find(params, ""), params.end());
    if (PackageName.empty() || AssetName.empty()) return Show({}, {}, true, Key, std::move(params));
    Show(PackageName, AssetName, false, Key, std::move(params));
}

void LocalizationText::Show(std::string packageName, std::string assetName, bool isBasic, std::string key,
                            std::vector<std::string> params) {
    if (!mLabel) return;
    PackageName = std::move(packageName);
    AssetName = std::move(assetName);
    mLabel->SetContent(isBasic ? mLocalizationManager->GetString(key, params)
                               : mLocalizationManager->GetStringByConfig(PackageName, AssetName, key, params));
    params.resize(4);
    ForceSetText(std::move(key), params[0], params[1], params[2], params[3]);
}

}  // namespace EngineFramework
