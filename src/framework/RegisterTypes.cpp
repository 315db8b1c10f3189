/*
 * Enters the framework's managers and its behaviour tree classes in the type registry, all under
 * `LibraryName`. `RegisterTypes` is the way in from outside; it adds the managers one by one and
 * then calls the file-local `RegisterNodes` for the tree classes. Creation by name depends on
 * these entries, so registration has to come first.
 */
#include "framework/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "framework/asset/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/behaviour_tree/Actions.h"
#include "framework/behaviour_tree/BehaviourTreeManager.h"
#include "framework/behaviour_tree/Composites.h"
#include "framework/config/ConfigManager.h"
#include "framework/event/EventManager.h"
#include "framework/flow/FlowManager.h"
#include "framework/fsm/FsmManager.h"
#include "framework/http/HttpManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/net/NetManager.h"
#include "framework/object_pool/ObjectPoolManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/timer/TimerManager.h"
#include "framework/ui/UIManager.h"

namespace Framework {
namespace {

// What tree configs name.
void RegisterNodes() {
    using namespace BehaviourTree;
    using Base::TypeRegistry::Add;
    // Configs and the nodes themselves are both listed. A new class of either kind needs its entry
    // here before a tree config can name it.
    Add<NodeConfig, LogActionConfig, WaitConfig>(LibraryName);
    Add<Sequence, Selector, ParallelAnd, ParallelOr, Inverter, Invariant, LogAction, Wait, Break>(LibraryName);
}

}  // namespace

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    // A new manager that is to be made by name needs a line of its own here.
    Add<BehaviourTree::BehaviourTreeManager>(LibraryName);
    Add<Config::ConfigManager>(LibraryName);
    Add<Scene::SceneManager>(LibraryName);
    Add<Audio::AudioManager>(LibraryName);
    Add<Asset::AssetManager>(LibraryName);
    Add<Event::EventManager>(LibraryName);
    Add<Http::HttpManager>(LibraryName);
    Add<Net::NetManager>(LibraryName);
    Add<TimerManager>(LibraryName);
    Add<Flow::FlowManager>(LibraryName);
    Add<Fsm::FsmManager>(LibraryName);
    Add<ObjectPool::ObjectPoolManager>(LibraryName);
    Add<Setting::SettingManager>(LibraryName);
    Add<UI::UIManager>(LibraryName);
    Add<Localization::LocalizationManager>(LibraryName);
    RegisterNodes();
}

}  // namespace Framework
