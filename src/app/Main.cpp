// The client: reads the flags and the configuration, and runs the frame loop.

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/Client.h"
#include "base/Files.h"

namespace {

// The help texts below quote 0 and 3, so those numbers have to change together with them.
enum ExitCode { Success = 0, Failure = 1, BadUsage = 2, TimedOut = 3 };

// On Linux this link leads to the running program; it serves both to find the content folder and
// to start again.
constexpr const char* OwnProgram = "/proc/self/exe";

struct Flags {
    // Binds each option to a member by reference, so this object must stay where it is until
    // parsing is done. An optional that the command line leaves empty keeps the configuration's
    // value in ToConfiguration.
    void AddTo(CLI::App& parser) {
        parser
            .add_option("--config", configs, "A configuration file, read over the built-in one; repeatable, in order")
            ->type_name("FILE")
            ->allow_extra_args(false);
        parser.add_option("--data-dir", dataDir, "Where preferences, logs and content are kept")->type_name("DIR");
        parser.add_option("--server-url", serverUrl, "The login server")->type_name("URL");
        parser.add_option("--cdn-url", cdnUrl, "The content server")->type_name("URL");
        parser.add_option("--public-key", publicKey, "The key that checks content, in PEM")->type_name("FILE");
        parser.add_option("--app-version", appVersion, "The application version")->type_name("V");
        parser.add_flag("--headless", headless, "Draw off screen");
        parser.add_option("--tap", run.taps, "Tap this button once it shows; repeatable, in order")
            ->type_name("NAME")
            ->allow_extra_args(false);
        parser.add_option("--screenshot", run.screenshot, "Save the last frame as PNG")->type_name("FILE");
        parser.add_flag("--exit-when-ready", run.exitWhenReady, "Exit 0 once the play logic is ready");
        parser.add_option("--timeout", run.timeoutSeconds, "Exit 3 after this long, saying where the launcher stands")
            ->type_name("SECONDS");
    }

    // Later layers win: built-in values, then the configuration files in order, then the single
    // flags. The check comes after all of them, and the data folder is made only once it has
    // passed.
    App::Configuration ToConfiguration() const {
        // Written this way it also refuses NaN, which is not above 0.
        if (run.timeoutSeconds && !(*run.timeoutSeconds > 0)) throw std::invalid_argument("--timeout must be above 0.");
        // For a program at /opt/ravelund/bin/ravelund the two steps up give /opt/ravelund, so the
        // content is looked for in /opt/ravelund/content.
        const auto folder = std::filesystem::read_symlink(OwnProgram).parent_path().parent_path();
        auto configuration = App::Configuration::Default(folder / "content");
        for (const auto& config : configs) configuration.Read(config);
        if (dataDir) configuration.application.dataPath = *dataDir;
        if (serverUrl) configuration.sdk.serverUrl = configuration.game.onlineServerUrl = *serverUrl;
        if (cdnUrl) configuration.game.cdnUrl = *cdnUrl;
        // The flag names a file, while the setting holds the key's text.
        if (publicKey) configuration.packages.publicKey = Base::ReadTextFile(*publicKey);
        if (appVersion) configuration.application.version = *appVersion;
        if (headless) configuration.display.offscreen = true;
        configuration.Check();
        std::filesystem::create_directories(configuration.application.dataPath);
        return configuration;
    }

    std::vector<std::string> configs;
    std::optional<std::string> dataDir, serverUrl, cdnUrl, publicKey, appVersion;
    bool headless = false;
    App::RunOptions run;
};

int Fail(ExitCode code, std::string_view message) {
    std::fprintf(stderr, "%s\n", Base::Format("ravelund: {0}", message).c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe or a file-size limit is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App parser("The Ravelund client.", "ravelund");
    // Of a flag that is given twice the last counts, so that a script's defaults can be overridden.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    Flags flags;
    // Comes after the defaults are set, because options take them over when they are added.
    flags.AddTo(parser);
    // Without this, `--tap A --tap B` would keep only B.
    for (const char* repeatable : {"--config", "--tap"}) {
        parser.get_option(repeatable)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    App::Configuration configuration;
    try {
        parser.parse(argc, argv);
        configuration = flags.ToConfiguration();
        configuration.Apply();
    } catch (const CLI::Success& help) {
        // CLI11 throws for help too, and that type is also a std::exception, so it has to be
        // caught first or help would end as bad usage.
        return parser.exit(help);
    } catch (const std::exception& error) {
        return Fail(BadUsage, error.what());
    }

    try {
        App::RegisterTypes();
        if (const auto state = App::RunClient(configuration, flags.run)) return Fail(TimedOut, "timed out; " + *state);
    } catch (const std::exception& error) {
        return Fail(Failure, error.what());
    }
    if (!Platform::Android::IsRestartRequested()) return Success;
    // Replaces the process and passes the same flags, so the taps start over as well; it returns
    // only when it fails.
    execv(OwnProgram, argv);
    return Fail(Failure, "The client could not start itself anew.");
}
