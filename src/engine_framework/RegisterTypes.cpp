/*
 * Lists the framework's components, helpers, loaders and widgets in the type registry under one
 * library name, so that they can be found by full name. The `Add` lines pass their classes through
 * `TypeOf`, which learns the factory and the described members before the registry stores the
 * type. `BuildinFileManifest::AddKind` is the one step that does not go through `Add`.
 */
#include "engine_framework/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "engine_framework/asset/AssetComponent.h"
#include "engine_framework/asset/BuildinFileManifest.h"
#include "engine_framework/asset/BundleAssetHelper.h"
#include "engine_framework/asset/BundleAssetPackageHelper.h"
#include "engine_framework/asset/Decryption.h"
#include "engine_framework/asset/GameObjectLoader.h"
#include "engine_framework/asset/GameObjectRef.h"
#include "engine_framework/asset/Loaders.h"
#include "engine_framework/asset/LoadingImages.h"
#include "engine_framework/audio/AudioComponent.h"
#include "engine_framework/audio/DefaultAudioAgentHelper.h"
#include "engine_framework/audio/DefaultAudioHelper.h"
#include "engine_framework/audio/PlayAudio.h"
#include "engine_framework/behaviour_tree/BehaviourTreeComponent.h"
#include "engine_framework/behaviour_tree/BehaviourTreeHelper.h"
#include "engine_framework/common/GameEntry.h"
#include "engine_framework/common/ModuleComponents.h"
#include "engine_framework/common/PersistGameObjectComponent.h"
#include "engine_framework/config/ConfigComponent.h"
#include "engine_framework/config/ConfigHelpers.h"
#include "engine_framework/flow/FlowComponent.h"
#include "engine_framework/localization/DefaultLocalizationHelper.h"
#include "engine_framework/localization/LocalizationAudio.h"
#include "engine_framework/localization/LocalizationComponent.h"
#include "engine_framework/localization/LocalizationImages.h"
#include "engine_framework/localization/LocalizationText.h"
#include "engine_framework/scene/DefaultSceneHelper.h"
#include "engine_framework/scene/SceneComponent.h"
#include "engine_framework/setting/DefaultSettingHelper.h"
#include "engine_framework/setting/SettingComponent.h"
#include "engine_framework/ui/CanvasUIHelper.h"
#include "engine_framework/ui/UIComponent.h"
#include "engine_framework/ui/UIWidget.h"
#include "engine_framework/utility/DefaultJsonHelper.h"

namespace EngineFramework {

// A second call adds nothing to the registry, since a type that is already listed is ignored. A
// name that belongs to a different type throws, which leaves the earlier lines registered and
// skips the later ones.
void RegisterTypes() {
    using Base::TypeRegistry::Add;
    // The types of one line are added from left to right, and `TypesOf` returns them in that
    // order.
    Add<BehaviourTreeComponent, BehaviourTreeHelper>(LibraryName);
    Add<ConfigComponent, BinConfigHelper, JsonConfigHelper>(LibraryName);
    Add<SceneComponent, DefaultSceneHelper>(LibraryName);
    Add<AudioComponent, DefaultAudioAgentHelper, DefaultAudioHelper, PlayAudio>(LibraryName);
    Add<GameEntry, GameEntryMessageReceiver>(LibraryName);
    // `TypeOf` needs complete classes, so a class named here must have its header included above.
    // A described field without a JSON form stops the build at this point.
    Add<EventComponent, FsmComponent, HttpComponent, NetComponent, ObjectPoolComponent, TimerComponent>(LibraryName);
    Add<AssetComponent, FlowComponent, SettingComponent, FPSComponent>(LibraryName);
    Add<BundleAssetHelper, BundleAssetPackageHelper, FileStreamDecryption, FileOffsetDecryption>(LibraryName);
    BuildinFileManifest::AddKind();
    Add<DefaultJsonHelper>(LibraryName);
    Add<PersistGameObjectComponent>(LibraryName);
    Add<DefaultSettingHelper>(LibraryName);
    Add<GameObjectLoader>(LibraryName);
    Add<GameObjectRef>(LibraryName);
    // The registered name comes from the class and its namespace, so renaming or moving a class
    // changes the name that `Find` expects.
    Add<UIComponent, CanvasUIHelper, CanvasUIGroupHelper, UIWindow, UIWidget, EventTriggerlistener>(LibraryName);
    Add<TuImage, TuImageSpriteAtlas, TuRawImage>(LibraryName);
    Add<SpriteLoader, SpriteAtlasLoader, RawImageLoader, MaterialLoader>(LibraryName);
    Add<LocalizationComponent, DefaultLocalizationHelper, LocalizationAudio>(LibraryName);
    // A class that is left out of these lines is not found by name, even if `TypeOf` has learned
    // it as the base of a listed one.
    Add<LocalizationText, LocalizationRichText, LocalizationRawImage, LocalizationSpriteAtlas>(LibraryName);
}

}  // namespace EngineFramework
