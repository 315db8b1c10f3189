#pragma once

#include "support/GameServer.h"

namespace Tests {

/// The real client against a `GameServer`, over one data folder.
class ClientRun : public testing::Test {
protected:
    using Words = std::vector<std::string>;

    static constexpr int TimedOut = 3;
    static constexpr const char* ConnectionError = "ネットワークエラー。再試行してください";

    /// Later flags override these.
    Words Command(const Words& flags) const {
        Words command{ProgramPath("ravelund"), "--data-dir",   Data(),
                      "--server-url",          server.Url(),   "--cdn-url",
                      server.CdnUrl(),         "--public-key", server.PublicKey(),
                      "--exit-when-ready",     "--timeout",    "90"};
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

    std::filesystem::path Data() const { return folder / "data"; }
    std::string CachedVersion() const { return Base::ReadTextFile(Data() / "version.txt"); }
    std::string Config(std::string_view json) const { return folder.Write("config.json", json); }

    TempFolder folder;
    GameServer server;
    std::string output;
};

}  // namespace Tests
