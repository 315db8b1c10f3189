#include "engine_framework/ui/UIComponent.h"

#include "platform/engine/SceneObject.h"

namespace EngineFramework {

using namespace Framework::UI;

void UIComponent::OnInit() {
    const auto ui = CreateModule<IUIManager>("UI manager is invalid.");
    if (!ui) return;
    ui->SetCapacity(mCapacity);
    ui->SetUILoadMode(mLoadMode);
    ui->SetScriptMode(mScriptMode);
    AddGroups(*ui);
    ui->SetUIHelper(MakeHelper());
}

void UIComponent::AddGroups(IUIManager& ui) const {
    for (const auto& group : mUIGroups) {
        const auto object = Engine::SceneObject::Create(Base::Format("Group-{0}", group.Name), mUIRoot);
        object->SetLayer(Engine::Layers::UI);
        const auto helper = object->AddComponent(Framework::Utility::Assembly::GetType(mUIGroupHelperTypeName));
        ui.AddGroup(group.Name, group.Depth, helper.As<UIGroupHelperBase>().Lock());
    }
}

// A helper that is a component needs an object to run its routines on.
std::shared_ptr<IUIHelper> UIComponent::MakeHelper() const {
    if (mCustomUIHelper) return mCustomUIHelper.Lock();
    const auto type = Framework::Utility::Assembly::GetType(mUIHelperTypeName);
    if (!type || !type.IsAssignableTo(Base::TypeOf<UIHelperBase>())) return CreateHelper<IUIHelper>(mUIHelperTypeName);
    return (mUIRoot ? mUIRoot->Owner() : Owner()).AddComponent(type).As<UIHelperBase>().Lock();
}

}  // namespace EngineFramework
