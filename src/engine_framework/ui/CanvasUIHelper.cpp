#include "engine_framework/ui/CanvasUIHelper.h"

#include "engine_framework/ui/UIManagerExtension.h"
#include "engine_framework/ui/UIScript.h"
#include "engine_framework/ui/UIWindow.h"
#include "framework/asset/IAssetManager.h"
#include "platform/engine/Template.h"

namespace EngineFramework {

using namespace Framework::UI;

namespace {

void FillParent(Engine::SceneObject& object) {
    object.Transform().SetLocalScale(Engine::Vector3(1));
    object.Transform().SetLocalPosition(Engine::Vector3(0));
    object.Transform().SetLocalRotation(Engine::NoRotation);
    const auto rectangle = object.GetOrAddComponent<Engine::RectTransform>();
    rectangle->SetAnchors(Engine::FillParent);
    rectangle->SetOffsets({0, 0}, {0, 0});
}

// The queue of requests waits for the answer, so a load that is stopped half way answers too, with a failure.
class DataLoad {
public:
    DataLoad(Base::Ref<IUIWindow> window, IUIHelper::LoadDataCallback callback, Base::Any userData)
        : mWindow(std::move(window)), mCallback(std::move(callback)), mUserData(std::move(userData)) {}
    ~DataLoad() {
        Base::RunReported([&] { Answer(false); });
    }

    void Answer(bool success) {
        const auto callback = std::exchange(mCallback, nullptr);
        if (success && mWindow) mWindow->SetActive(true);
        if (callback) callback(mWindow, mUserData, success && mWindow);
    }

    // The window's routine is stepped here rather than yielded, or its being cut short would end this one as well.
    static Base::Routine Run(std::unique_ptr<DataLoad> load) {
        const auto result = LoadDataResult::Create(LoadDataStatus::Success);
        auto routine = load->mWindow->OnLoadData(result);
        bool goesOn = false;
        while (Base::RunReported([&] { goesOn = routine.MoveNext(); })) {
            if (!goesOn) {
                load->Answer(routine.HasFinished() && result->Status() == LoadDataStatus::Success);
                break;
            }
            co_yield routine.Current();
        }
        Framework::ReferencePool::Release(result);
        load->Answer(false);
    }

private:
    Base::Ref<IUIWindow> mWindow;
    IUIHelper::LoadDataCallback mCallback;
    Base::Any mUserData;
};

}  // namespace

void CanvasUIHelper::OnWake() {
    if (!Root) Root = Owner().GetComponent<Engine::RectTransform>();
    UIManagerExtension::SetUICamera(Camera);
}

std::shared_ptr<Framework::Asset::AssetHandle> CanvasUIHelper::LoadUIAsset(const std::string& packageName,
                                                                           const std::string& assetName,
                                                                           Base::Any userData) {
    return Framework::ModuleRef<Framework::Asset::IAssetManager>()->LoadAssetAsync(
        Base::TypeOf<Engine::Template>(), packageName, assetName, std::move(userData));
}

Base::Ref<IUIWindow> CanvasUIHelper::CreateUIWindow(Base::Type type, const Base::Any& uiAsset) {
    const auto* source = uiAsset.As<Engine::Template>();
    if (!source) return nullptr;
    const auto instance = Engine::Instantiate(*source, {.active = false});
    const auto window = ObtainScript<UIWindow>(*instance, nullptr, type);
    if (!window) {
        instance->Destroy();
        return nullptr;
    }
    window->Init_Internal(instance);
    window->mCamera = Camera;
    return window;
}

void CanvasUIHelper::SetGroup(const Base::Ref<IUIWindow>& window, IUIGroup& group) {
    if (!window) return;
    auto& instance = *window.As<UIWindow>()->GameObject();
    const auto& groupHelper = dynamic_cast<Engine::Component&>(*group.Helper());
    instance.Transform().SetParent(groupHelper.Transform(), Engine::Keep::LocalPlacement);
    FillParent(instance);
}

void CanvasUIHelper::LoadData(const Base::Ref<IUIWindow>& window, LoadDataCallback callback, Base::Any userData) {
    auto load = std::make_unique<DataLoad>(window, std::move(callback), std::move(userData));
    if (!window->IsLoadDataEnable()) return load->Answer(true);
    // Only the script wakes for its data load. The rest of the window wakes when it shows, so that nothing starts
    // before then what it starts on waking or enabling.
    window.As<UIWindow>()->Wake();
    StartRoutine(DataLoad::Run(std::move(load)));
}

void CanvasUIHelper::SetTakesInput(bool takesInput) {
    if (!EventSystem) {
        const auto found = Engine::SceneObject::FindAll<Engine::EventSystem>();
        if (found.empty()) return;
        EventSystem = found.front();
    }
    EventSystem->SetEnabled(takesInput);
}

void CanvasUIHelper::SetBorder(BorderType borderType, float borderPercent) {
    auto anchors = Root->Anchors();
    if (borderType == BorderType::Top) anchors.max.y = 1 - borderPercent;
    if (borderType == BorderType::Bottom) anchors.min.y = borderPercent;
    if (borderType == BorderType::Left) anchors.min.x = borderPercent;
    if (borderType == BorderType::Right) anchors.max.x = 1 - borderPercent;
    Root->SetAnchors(anchors);
}

void CanvasUIGroupHelper::OnWake() {
    FillParent(Owner());
    Owner().GetOrAddComponent<Engine::Canvas>();
    Owner().GetOrAddComponent<Engine::GraphicRaycaster>();
}

}  // namespace EngineFramework
