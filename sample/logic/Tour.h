/*
 * Runs once through a row of framework modules when its scene first starts, and appends lines
 * about the results to a text on screen. OnFirstRun starts the demonstrations in turn; some finish
 * within their call, while the timer, the asset load, the HTTP request and the TCP connection
 * report later, so the lines need not appear in call order. Each report goes through Say, and the
 * text so far is kept in mLines alone. What outlives a call, namely the state machine, the tree
 * and the channel, is given back in OnDestroy.
 */
#pragma once

#include <cstdio>

#include "framework/asset/IAssetManager.h"
#include "framework/audio/IAudioManager.h"
#include "framework/behaviour_tree/IBehaviourTreeManager.h"
#include "framework/config/IConfigManager.h"
#include "framework/event/IEventManager.h"
#include "framework/flow/FlowBase.h"
#include "framework/fsm/IFsmManager.h"
#include "framework/http/IHttpManager.h"
#include "framework/net/INetManager.h"
#include "framework/net/NetEventArgs.h"
#include "framework/net/tcp/TcpConnectOption.h"
#include "framework/object_pool/IObjectPoolManager.h"
#include "framework/scene/ISceneManager.h"
#include "framework/timer/ITimerManager.h"
#include "game_logic/common/App.h"
#include "game_logic/common/GameDefine.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Asset.h"

namespace Sample {

/// One call of each module that the hall does not need, with a line on screen for each. It stands in Tour.scene, and
/// cleans up nothing that is bound to `this`: such callbacks and coroutines end with the component by themselves.
class Tour final : public Engine::Component {
    void OnFirstRun() override {
        mBackButton->Clicked().Add({this, [this] { mScenes->UnloadScene("Tour"); }});
        Say("Scene", "\"Tour\" is loaded beside the hall");
        Say("Flow", "the launcher rests in {0}", mFlows->CurrentFlow()->GetType().Name());
        Say("Audio", "sound {0} is playing", mAudio->PlayAudio("Chime_English", "Sound"));
        mTimers->CreateTimeout({this, [this] { Say("Timer", "half a second has passed"); }}, 500);
        ReadAsset();
        ReadTable();
        UsePool();
        RunMachine();
        RunTree();
        AskServer();
        Connect();
    }

    // Machines, trees and channels stay with their modules until they are given back.
    void OnDestroy() override {
        // The calls below go through the framework's modules, so nothing is given back once the
        // manager is no longer valid.
        if (!Framework::FrameworkManager::IsValid()) return;
        mMachines->DestroyFsm<Tour>();
        mChannels->DestroyNetChannel("Tour");
        // Null when RunTree never got as far as creating a tree.
        if (mTree) Framework::ReferencePool::Release(mTree);
    }

    // Runs as a coroutine, so OnFirstRun can go on while the asset loads. Release comes last
    // because both the text and the error are read through `load`.
    Base::Task ReadAsset() {
        const auto load = mAssets->LoadAssetAsync<Engine::TextAsset>("Proverb");
        co_await load->Task();
        Say("Asset", "{0}", load->AssetObject() ? load->AssetObject()->Text() : load->Error());
        load->Release();
    }

    struct Points {
        explicit Points(const Base::JsonNode& table) : limit(table["limit"].AsInt64()) {}
        std::int64_t limit;
    };
    void ReadTable() {
        // Nothing is awaited here: the table must be in the manager when LoadConfig returns, since
        // GetConfig asks for it by the same name on the next line.
        mTables->LoadConfig<Points>("Points")->Release();
        Say("Config", "a limit hand pays {0:N0} points", mTables->GetConfig<Points>("Points")->limit);
    }

    void UsePool() {
        const auto sticks =
            mPools->CreateObjectPool<int>("Sticks", false, 4, [] { return std::make_shared<int>(1000); });
        // Each stick goes back before the next is asked for, so no more than one is ever out, and
        // FreeCount shows what three rounds left in the pool.
        for (int round = 0; round < 3; ++round) sticks->Unspawn(sticks->Spawn());
        Say("Object pool", "three bets needed {0} stick", sticks->FreeCount());
        mPools->DestroyObjectPool(sticks);
    }

    struct Discard final : Framework::Fsm::FsmState<Tour> {
        void OnEnter() override { Fsm().Owner()->Say("Fsm", "after the draw comes the discard"); }
    };
    struct Draw final : Framework::Fsm::FsmState<Tour> {
        void OnEnter() override { ChangeState<Discard>(); }
    };
    // Start enters Draw, whose OnEnter changes straight to Discard, whose OnEnter writes the line
    // through the owner passed here as `this`.
    void RunMachine() {
        mMachines->CreateFsm<Tour>("", this, {std::make_shared<Draw>(), std::make_shared<Discard>()})->Start<Draw>();
    }

    // Bow.tree is a sequence of a wait and a log line.
    void RunTree() {
        const std::string package = GameLogic::GameDefine::PackageName;
        mTrees->CacheConfig(package, "Bow")->Release();
        mTree = mTrees->CreateBehaviourTree(mTrees->GetConfig(package, "Bow"), "Bow", this, nullptr);
        if (mTree->Play()) Say("Behaviour tree", "\"{0}\" is playing", mTree->Name());
    }

    Base::Task AskServer() {
        using namespace Framework::Http;
        const auto request = mHttp->Request(GameLogic::App::ServerUrl() + GameLogic::GameDefine::NoticeServerUrlPostfix,
                                            HttpRequestParam::Create("POST", {}, "{}", HttpResponseType::Json, 10));
        co_await request->Task();
        Say("Http", "{0}", request->Error().empty() ? request->Text() : request->Error());
        request->Release();
    }

    // A game would add its encoder and decoder, and connect to its table server.
    void Connect() {
        using namespace Framework::Net;
        int port = 0;
        // Only a plain HTTP server on the loopback address with a port is used: a URL ending in
        // ":8080/" gives 8080, as the number stops at the slash. Without a match the result is not
        // 1, and no channel is made.
        if (std::sscanf(GameLogic::App::ServerUrl().c_str(), "http://127.0.0.1:%5d", &port) != 1) return;
        // Subscribed before connecting, so that an early result is not missed.
        mEvents->Subscribe(NetChannelConnectedEventArgs::EventId(), {this, &Tour::OnConnected});
        mChannels->CreateNetChannel("Tour", ChannelType::Tcp)
            ->Connect(TcpConnectOption("127.0.0.1", port, ProtocolType::Tcp));
    }
    void OnConnected(const Base::Any&, Framework::Event::IEventArgs& e) {
        const auto& error = e.As<Framework::Net::NetChannelConnectedEventArgs>().Error;
        Say("Net", "{0}", error.empty() ? "a TCP channel reached the development server" : error);
    }

    void Say(std::string_view module, std::string_view format, const auto&... values) {
        // The message is formatted on its own and then passed on as a value, so braces in a loaded
        // text or a server's answer are not taken for placeholders.
        const auto line = Base::Format(format, values...);
        mLines->SetContent(Base::Format("{0}<color=#f3d794>{1}:</color> {2}\n", mLines->Content(), module, line));
    }

    Framework::ModuleRef<Framework::Asset::IAssetManager> mAssets;
    Framework::ModuleRef<Framework::Audio::IAudioManager> mAudio;
    Framework::ModuleRef<Framework::BehaviourTree::IBehaviourTreeManager> mTrees;
    Framework::ModuleRef<Framework::Config::IConfigManager> mTables;
    Framework::ModuleRef<Framework::Event::IEventManager> mEvents;
    Framework::ModuleRef<Framework::Flow::IFlowManager> mFlows;
    Framework::ModuleRef<Framework::Fsm::IFsmManager> mMachines;
    Framework::ModuleRef<Framework::Http::IHttpManager> mHttp;
    Framework::ModuleRef<Framework::Net::INetManager> mChannels;
    Framework::ModuleRef<Framework::ObjectPool::IObjectPoolManager> mPools;
    Framework::ModuleRef<Framework::Scene::ISceneManager> mScenes;
    Framework::ModuleRef<Framework::ITimerManager> mTimers;
    std::shared_ptr<Framework::BehaviourTree::IBehaviourTree> mTree;

    // Nothing here assigns these two; they are described by name below, so renaming one also
    // changes what reflection sees.
    Base::Ref<Engine::Text> mLines;
    Base::Ref<Engine::Button> mBackButton;
    BOOST_DESCRIBE_CLASS(Tour, (), (), (), (mLines, mBackButton))
};

}  // namespace Sample
