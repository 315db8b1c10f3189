#include "game_logic/loader/SVCLoader.h"

#include "framework/log/Log.h"
#include "platform/packages/PackageSystem.h"
#include "platform/render/Shader.h"
#include "quorvel/ShaderFindHelper.h"

namespace GameLogic {
namespace {

using Framework::Log;
using Platform::Packages::PackageSystem;
using Quorvel::ShaderFindHelper;

void WarmUp(const Engine::AssetList& objects) {
    const auto finder = ShaderFindHelper::Instance();
    using Collection = Engine::ShaderVariantCollection;
    if (const auto collection =
            std::dynamic_pointer_cast<Collection>(Engine::SelectAsset(objects, typeid(Collection)))) {
        collection->WarmUp();
    } else {
        Log::Error("No shader-variant collection was found.");
        finder->SetUseShaderFind(true);
        Engine::Shader::WarmUpAll();
    }
    finder->InitShaders(objects);
}

}  // namespace

Base::Task SVCLoader::LoadSVC(std::string packageName, std::string location, Loaded callback) {
    const auto package = PackageSystem::Get(packageName);
    PackageSystem::SetDefault(*package);
    const auto load = package->LoadAllObjectsAsync(location);
    co_await load->Task();
    if (callback) callback(*load);
}

void SVCLoader::PreloadShader(Base::Action complete) {
    if (!complete) complete = [] {};
    ShaderFindHelper::Instance()->SetUseShaderFind(true);
    if (mAssetManager->PlayMode() == Framework::Asset::PlayMode::EditorSimulateMode) return complete();

    const std::string name(ShaderFindHelper::AllShaderSVCName);
    const auto packageName = mAssetManager->GetPackageName(name);
    if (packageName.empty()) {
        Log::Error("Load config '{0}' failed error: package name is invalid.", name);
        return complete();
    }
    ShaderFindHelper::Instance()->SetUseShaderFind(false);
    LoadSVC(packageName, Base::Format("{0}/{1}.{2}", AllShaderSVCPath, name, ShaderFindHelper::SVCExtention),
            [complete](Platform::Packages::AssetLoad& handle) {
                Base::RunReported([&] { WarmUp(handle.Objects()); });
                complete();
            });
}

}  // namespace GameLogic
