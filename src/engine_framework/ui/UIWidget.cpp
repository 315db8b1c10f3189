/*
 * Ties a widget script to its window and instance: binding comes first, then the names and
 * `OnInit`, and teardown undoes both.
 */
#include "engine_framework/ui/UIWidget.h"

#include "base/ScopeExit.h"

namespace EngineFramework {

void UIWidget::Init_Internal(int id, Base::Ref<UIWindow> window, Base::Ref<Engine::SceneObject> go) {
    mId = id;
    mWindow = std::move(window);
    mGameObject = std::move(go);
}

void UIWidget::Init(const std::string& packageName, const std::string& assetName) {
    mPackageName = packageName;
    mAssetName = assetName;
    OnInit();
}

void UIWidget::Destroy() {
    // Runs on scope exit, so the instance goes and the window is unbound even when `OnRelease`
    // throws.
    const Base::ScopeExit unbind([&] {
        if (mGameObject) mGameObject->Destroy();
        mPackageName.clear();
        mAssetName.clear();
        Init_Internal(mId, nullptr, nullptr);
    });
    OnRelease();
}

void UIWidget::DestroyWidget() {
    if (mWindow) mWindow->DestroyWidget(mId, this);
}

}  // namespace EngineFramework
