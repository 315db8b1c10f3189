/*
 * Opens a real window on an X server of its own and works it from outside with xdotool, so input
 * and window events take the path they take for a user. VirtualScreen starts the server, points
 * this process at it through environment variables and reads the shown pixels from the server's
 * screen file. It must exist before the engine and the display, and outlive them.
 */
#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "platform/canvas/Button.h"
#include "platform/render/Host.h"
#include "support/CanvasScope.h"

namespace Tests {
namespace {

using namespace Engine;

/// An X server of 640 x 480 pixels that this process uses, with its screen in a file.
class VirtualScreen {
public:
    VirtualScreen() {
        const auto numberFile = mFolder.Write("number", "");
        // With exec the shell becomes the server, so mServer is the server's own process and the
        // later signal reaches it. The server picks a free display number and writes it to its
        // output, here the file.
        const auto command = Base::Format("exec Xvfb -displayfd 1 -noreset -screen 0 640x480x24 -fbdir '{0}' >'{1}'",
                                          mFolder.Path(), numberFile);
        const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
        EXPECT_EQ(posix_spawnp(&mServer, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        std::string number;
        // The number counts only once its line end is there, as an earlier read may find the file
        // empty or half written.
        EXPECT_TRUE(
            StepUntil([&] { return number.ends_with('\n'); }, [&] { number = Base::ReadTextFile(numberFile); }));
        mEnvironment.Set("DISPLAY", Base::Format(":{0}", std::stoi(number)));
        mEnvironment.Set("SDL_VIDEODRIVER", "x11");
    }
    ~VirtualScreen() {
        kill(mServer, SIGTERM);
        // Waits for the server to end, so no dead process is left and the folder is not removed
        // while the server still uses it.
        waitpid(mServer, nullptr, 0);
    }

    /// From the top left. The file ends with the pixels, as blue, green, red and a spare byte.
    ByteColor PixelAt(int x, int y) const {
        const auto file = Base::ReadFile(mFolder / "Xvfb_screen0");
        // Counting from the end skips whatever header the file starts with. The point (0, 0) is a
        // whole screen of 640 * 480 pixels before the end, and each step right or down comes
        // closer to it.
        const auto pixel = file.end() - 4 * (640 * (480 - y) - x);
        return {pixel[2], pixel[1], pixel[0]};
    }

private:
    TempFolder mFolder;
    pid_t mServer = 0;
    EnvironmentScope mEnvironment;
};

TEST(WindowTest, ShowsTheFrameAndPassesOnWhatTheUserDoes) {
    const VirtualScreen screen;
    CanvasScope engine({.screenSize = {320, 240}});
    const Display display({.title = "WindowTest"});
    int clicks = 0;
    engine
        .Show(R"({"components": [{"type": "Engine.Image", "mColor": "#f00"}, {"type": "Engine.Button"},
            {"type": "Engine.RectTransform", "mAnchors": "TopRight", "mPivot": [1, 1], "mSizeDelta": [40, 40]}]})")
        ->GetComponent<Button>()
        ->Clicked()
        .Add([&] { ++clicks; });
    // Runs the action on the window and then the engine until the effect shows. Both the tool's
    // failure and a timeout fail the test.
    const auto after = [&](std::string_view action, const Base::Delegate<bool()>& isDone) {
        const auto command = Base::Format("xdotool search --name WindowTest {0}", action);
        EXPECT_TRUE(std::system(command.c_str()) == 0 && engine.RunUntil(isDone)) << action;
    };

    // At the screen's corner, window and screen coordinates agree. The button keeps to the top
    // right, so at a width of 400 it covers x from 360 to 400 and y from 0 to 40, with (390, 10)
    // inside.
    after("windowmove 0 0 windowsize 400 300", [&] { return screen.PixelAt(390, 10) == ByteColor{255, 0, 0}; });
    EXPECT_EQ(Application::ScreenSize(), Vector2(400, 300));
    // A left click beside the button and a right click on it come first, and neither may count.
    // Only the last click does.
    after("windowfocus mousemove 390 290 click 1 mousemove 390 10 click 3 click 1", [&] { return clicks > 0; });
    after("windowunmap", [] { return Application::IsPaused() && !Application::IsFocused(); });
    after("windowmap --sync windowfocus", [] { return !Application::IsPaused() && Application::IsFocused(); });
    // Checked only after further frames have run, so a late second click would show here.
    EXPECT_EQ(clicks, 1);

    Host::SetClipboardText("東風");
    EXPECT_EQ(Host::ClipboardText(), "東風");
}

}  // namespace
}  // namespace Tests
