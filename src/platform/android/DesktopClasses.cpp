#include "platform/android/DesktopClasses.h"

#include <filesystem>

#include "base/MainThread.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/SceneObject.h"

namespace Platform::Android {
namespace {

using Json = Base::JsonNode;

Settings sSettings;
bool sIsRestartRequested = false;

std::string TextAt(const Arguments& arguments, std::size_t index) {
    return arguments.at(index).Cast<std::string>();
}

void Answer(std::string message, std::string payload) {
    Base::MainThread::Post([message = std::move(message), payload = std::move(payload)] {
        if (const auto receiver = Engine::SceneObject::Find(sSettings.receiver)) receiver->Send(message, payload);
    });
}

void AnswerSimulated(std::string_view what, std::string message, const Json& payload) {
    Engine::Console::Warning(Base::Format("This {0} is simulated: a desktop has no store SDK.", what));
    Answer(std::move(message), payload.ToString());
}

Json ObjectOf(Json::Members members) {
    return Json(std::move(members));
}

class AndroidBridge final : public Object {
public:
    AndroidBridge() {
        // A desktop has no splash view, and the simulation neither a server nor a session or texts of its own.
        for (const char* name :
             {"PreInitSDK", "InitSDK", "SetSDKServerURL", "SetSDKLanguage", "LogoutString", "hideSplashView"}) {
            Define(name, [](const Arguments&) {});
        }
        Define("DoRestart", [](const Arguments&) {
            sIsRestartRequested = true;
            Engine::Application::Quit();
        });

        Define("LoginGuest", [](const Arguments&) { LogIn("guest"); });
        Define("LoginGoogle", [](const Arguments&) { LogIn("google"); });
        Define("LoginEmail", [](const Arguments&) { LogIn("email"); });
        Define("LoginByToken", [](const Arguments&) { LogIn("token"); });

        Define("RequestEmailVerifyCode", [](const Arguments& a) { AnswerEmail("SendEmailVerify", TextAt(a, 0)); });
        Define("CheckUerBindEmail", [](const Arguments&) { AnswerEmail("CheckUerBindEmail", {}); });
        Define("RequestBildEmailVerifyCode", [](const Arguments& a) { AnswerEmail("SetBindCode", TextAt(a, 0)); });
        Define("BindEmailByCode", [](const Arguments& a) { AnswerEmail("SetBindResult", TextAt(a, 0)); });

        Define("GooglePay", [](const Arguments& a) {
            AnswerSimulated("purchase", "PayCallBack",
                            ObjectOf({{"productId", TextAt(a, 0)}, {"orderId", TextAt(a, 2)}, {"simulated", true}}));
        });
        Define("ProductList", [](const Arguments&) {
            AnswerSimulated("product list", "GetProductListCallBack", Json(Json::Array()));
        });
    }

private:
    static void LogIn(const char* userType) {
        // The same device is the same player on every run.
        const auto digest = Crypto::Sha256Of(Base::AsBytes(Engine::Application::DeviceId()));
        const auto userId = 10'000'000 + Base::ByteReader(digest).Read<std::uint32_t>() % 90'000'000;
        const auto secret = [] { return "simulated-" + Base::ToHex(Crypto::RandomBytes(16)); };
        const auto result =
            ObjectOf({{"token", secret()}, {"userId", userId}, {"authorCode", secret()}, {"role_user_type", userType}});
        AnswerSimulated("login", "LoginResult", ObjectOf({{"track", "simulated"}, {"result", result}}));
    }

    static void AnswerEmail(std::string message, std::string email) {
        const auto response = ObjectOf({{"code", 0}, {"email", std::move(email)}, {"info", "simulated"}});
        AnswerSimulated("e-mail request", std::move(message),
                        ObjectOf({{"errCode", 0}, {"respObj", response}, {"errStr", ""}}));
    }
};

struct AnalyticsTracker final : Object {
    AnalyticsTracker() {
        Define("SetUserId", [](const Arguments&) {});
        Define("Track", [](const Arguments& a) {
            Engine::Console::Log(Base::Format("The analytics event '{0}' is not sent from a desktop.", TextAt(a, 0)));
        });
    }
};

struct ServerUrlBridge final : Object {
    ServerUrlBridge() {
        Define("GetIsDebug", [](const Arguments&) { Answer("SetIsDebug", sSettings.debugBranch ? "1" : "0"); });
        Define("GetServerURL", [](const Arguments&) { Answer("SetServerURL", sSettings.serverUrl); });
        Define("GetSDKServerURL", [](const Arguments&) { Answer("SetSDKURL", sSettings.sdkUrl); });
    }
};

struct String final : Object {
    explicit String(std::string value) : text(std::move(value)) {}
    std::string ToString() const override { return text; }

    std::string text;
};

struct HashMap final : Object {
    HashMap() {
        Define("put", [this](const Arguments& a) { return std::exchange(entries[a.at(0).ToString()], a.at(1)); });
    }
    std::string ToString() const override {
        Json::Members members;
        for (const auto& [key, value] : entries) members.emplace_back(key, value.ToString());
        return ObjectOf(std::move(members)).ToString();
    }

    std::map<std::string, Base::Any> entries;
};

struct File final : Object {
    explicit File(const std::string& path) {
        Define("getPath", [path](const Arguments&) { return path; });
    }
};

struct Environment final : Object {
    Environment() {
        Define("getDataDirectory",
               [](const Arguments&) { return std::make_shared<File>(Engine::Application::DataPath()); });
    }
};

struct StatFs final : Object {
    explicit StatFs(const std::string& path) {
        Define("getAvailableBytes", [path](const Arguments&) {
            if (sSettings.availableBytes) return *sSettings.availableBytes;
            return static_cast<std::int64_t>(std::filesystem::space(path).available);
        });
    }
};

}  // namespace

void Configure(Settings settings) {
    sSettings = std::move(settings);
    sIsRestartRequested = false;
}

bool IsRestartRequested() {
    return sIsRestartRequested;
}

std::shared_ptr<Object> CreateDesktopObject(std::string_view className, const Arguments& arguments) {
    if (className == "com.example.zovsdk.AndroidBridge") return std::make_shared<AndroidBridge>();
    if (className == "com.example.zovsdk.AnalyticsTracker") return std::make_shared<AnalyticsTracker>();
    if (className == "com.example.zovsdk.ServerURLBridge") return std::make_shared<ServerUrlBridge>();
    if (className == "java.lang.String") return std::make_shared<String>(TextAt(arguments, 0));
    if (className == "java.util.HashMap") return std::make_shared<HashMap>();
    if (className == "android.os.Environment") return std::make_shared<Environment>();
    if (className == "android.os.StatFs") return std::make_shared<StatFs>(TextAt(arguments, 0));
    return nullptr;
}

}  // namespace Platform::Android
