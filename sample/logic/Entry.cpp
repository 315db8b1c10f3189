// The sample play logic: logs in as a guest, stores the login and opens the hall. Read on in HallWindow.h.

#include "HallWindow.h"
#include "game_logic/command/Command.h"
#include "game_logic/command/CommandChannel.h"
#include "game_logic/login/LoginEventDefine.h"
#include "game_logic/patch/UpdateMessageData.h"
#include "game_logic/platform/EngineBridge.h"
#include "platform/code_loader/PlayLogic.h"

namespace {

using namespace Framework;
using namespace GameLogic;

constexpr ModuleRef<Event::IEventManager> Events;
constexpr ModuleRef<Setting::ISettingManager> Settings;
constexpr ModuleRef<UI::IUIManager> Windows;

/// Carries the player's id.
struct LoggedIn final : Signal<std::string> {};

struct OpenHall final : Command {
    void Execute() override {
        Windows->OpenWindow<Sample::HallWindow>("Hall", "Default", Data().Cast<Arguments>().at(0));
    }
};

void OnLogin(const Base::Any&, Event::IEventArgs& e) {
    const auto& login = e.As<LoginEventDefine::ToLoginEvent>();
    Settings->SetObject(GameDefine::UserInfo, "LoginResult",
                        LoginResult{.type = "GUEST", .loginId = Base::ToText(login.UserId), .token = login.Token});
    Settings->SetBool(GameDefine::UserInfo, "IsAutoLogin", true);

    CommandChannel::GetInstance()->PostCommand<LoggedIn>(Base::ToText(login.UserId));
}

}  // namespace

/// The launcher calls `Entry.Start` once the package is up to date.
struct Entry {
    static void Start() {
        Windows->GetModule<Sample::LanguageChoice>()->LoadTexts();
        CommandChannel::GetInstance()->SignalMapper()->Map<LoggedIn>()->To<OpenHall>();
        Events->Subscribe(LoginEventDefine::ToLoginEvent::EventId(), &OnLogin);
        EngineBridge::Instance()->LoginGuest();
    }
};
BOOST_DESCRIBE_STRUCT(Entry, (), (Start))

// The entry, and the scripts that templates name.
RAVELUND_PLAY_LOGIC(Entry, Sample::HallWindow, Sample::HandCard, Sample::HandWindow, Sample::Tile, Sample::Tour)
