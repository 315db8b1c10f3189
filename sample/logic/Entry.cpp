// The sample play logic: logs in as a guest, stores the login and shows a screen.

#include "engine_framework/asset/AssetManagerExtension.h"
#include "framework/setting/ISettingManager.h"
#include "game_logic/common/GameDefine.h"
#include "game_logic/login/LoginEventDefine.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "game_logic/patch/UpdateMessageData.h"
#include "game_logic/platform/EngineBridge.h"
#include "platform/canvas/Text.h"
#include "platform/code_loader/PlayLogic.h"

namespace {

using namespace Framework;
using namespace GameLogic;

constexpr ModuleRef<Event::IEventManager> Events;
constexpr ModuleRef<Setting::ISettingManager> Settings;
constexpr ModuleRef<Asset::IAssetManager> Assets;

void OnLogin(const Base::Any&, Event::IEventArgs& e) {
    const auto& login = e.As<LoginEventDefine::ToLoginEvent>();
    Settings->SetObject(GameDefine::UserInfo, "LoginResult",
                        LoginResult{.type = "GUEST", .loginId = Base::ToText(login.UserId), .token = login.Token});
    Settings->SetBool(GameDefine::UserInfo, "IsAutoLogin", true);

    const auto hall = EngineFramework::AssetManagerExtension::Instantiate(*Assets, "Hall");
    hall->GetComponentInTree<Engine::Text>()->SetContent(Base::Format("ようこそ、ゲスト {0} さん", login.UserId));
    Events->Publish(nullptr, UpdateEventDefine::InitComplete::Create());
}

}  // namespace

struct Entry {
    static void Start() {
        Events->Subscribe(LoginEventDefine::ToLoginEvent::EventId(), &OnLogin);
        EngineBridge::Instance()->LoginGuest();
    }
};
BOOST_DESCRIBE_STRUCT(Entry, (), (Start))

RAVELUND_PLAY_LOGIC(Entry)
