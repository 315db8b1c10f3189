#pragma once

#include <csignal>

#include "base/Text.h"
#include "support/GameServer.h"

namespace Tests {

/// The real client against a `GameServer`, over one data folder.
class ClientRun : public testing::Test {
protected:
    using Words = std::vector<std::string>;

    static constexpr int TimedOut = 3;
    // Long enough for a sanitized client on a busy machine to reach a dialog that it then stays at.
    static constexpr const char* DialogSeconds = "8";
    static constexpr const char* ConnectionError = "ネットワークエラー。再試行してください";
    static constexpr const char* NoNetwork = "ネットに接続されていません。接続を確認してください";
    static constexpr const char* NetworkUp = R"({"application": {"reachability": "LocalNetwork"}})";

    /// Later flags override these.
    Words Command(const Words& flags) const {
        Words command{ProgramPath("ravelund"), "--data-dir",   Data(),
                      "--server-url",          server.Url(),   "--cdn-url",
                      server.CdnUrl(),         "--public-key", server.PublicKey(),
                      "--exit-when-ready",     "--timeout",    "90"};
        if (!asksHostNetwork) {
            // So that a machine without a network runs the tests too: the server is on loopback all the same.
            command.insert(command.end(), {"--config", folder.Write("network.json", NetworkUp)});
        }
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }

    /// Runs it off screen to its end, and keeps what it printed in `output`.
    int Run(Words flags = {}) {
        flags.push_back("--headless");
        Process client(Command(flags), folder / "output");
        const int result = client.Wait();
        output = client.Output();
        return result;
    }

    /// The first start, which agrees to the consent panel.
    int Install(Words flags = {}) {
        flags.insert(flags.begin(), {"--tap", "ConfirmBtn"});
        return Run(std::move(flags));
    }

    /// Starts a screen of its own for a client in a real window, and returns the variables that lead one there.
    Words OpenScreen() {
        screen.emplace(Words{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
                       folder / "x.log");
        std::optional<int> number;
        const auto readNumber = [&] {
            const auto printed = screen->Output();
            for (const auto line : Base::Split(printed, '\n')) number = number ? number : Base::ParseNumber<int>(line);
        };
        if (!StepUntil([&] { return number.has_value(); }, readNumber)) throw std::runtime_error(screen->Output());
        return {Base::Format("DISPLAY=:{0}", number), "SDL_VIDEODRIVER=x11"};
    }
    /// Clicks at this point of that screen.
    void Click(const Words& display, int x, int y) const {
        Process({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "sleep", "0.2", "click", "1"},
                folder / "click.log", display)
            .Wait();
    }

    ~ClientRun() override {
        if (!screen) return;
        kill(screen->Id(), SIGTERM);  // So that it takes its socket away.
        screen->Wait();
    }

    std::filesystem::path Data() const { return folder / "data"; }
    std::string CachedVersion() const { return Base::ReadTextFile(Data() / "version.txt"); }
    std::string Config(std::string_view json) const { return folder.Write("config.json", json); }

    TempFolder folder;
    GameServer server;
    std::string output;
    /// Whether the client takes the network's state from the host, rather than from its configuration.
    bool asksHostNetwork = false;
    std::optional<Process> screen;
};

}  // namespace Tests
