#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Multicast.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderTarget.h"

namespace Engine {

class Window;

struct DisplaySettings {
    std::string title = "Ravelund";
    /// Draws the same pixels without a window.
    bool offscreen = false;
    bool fullscreen = false;
    bool vsync = true;
    /// Samples for each pixel, for the cameras that allow multisampling.
    int antiAliasing = 1;
};
BOOST_DESCRIBE_STRUCT(DisplaySettings, (), (title, offscreen, fullscreen, vsync, antiAliasing))

/// The window, for as long as this object lives. It opens at `Application::ScreenSize` and joins the frame loop of the
/// present `Runtime`: each frame it passes on the window's events, and draws the cameras and then the overlays. Without
/// one, scenes run all the same and nothing is drawn. One at a time; main thread only.
class Display final : public Base::Object {
public:
    /// Throws std::runtime_error that says what the machine lacks.
    explicit Display(const DisplaySettings& settings = {});
    ~Display() override;

    /// That of the open display; 1 without one.
    static int AntiAliasing();

    /// What draws over the cameras' picture, in pixels from the lower left.
    static Base::Multicast<void(DrawContext&)>& Overlays();

    /// Off, frames run without being drawn, and the window keeps its picture.
    void SetDrawing(bool isDrawing) { mIsDrawing = isDrawing; }

    /// The picture of the last frame.
    Bitmap Capture();
    /// Throws std::system_error.
    void SavePng(const std::filesystem::path& path);

    std::uint64_t DrawCallsOfLastFrame() const { return mDrawCallsOfLastFrame; }

private:
    void PumpEvents();
    void OnDrawStage();
    void DrawFrame();

    std::unique_ptr<Window> mWindow;
    std::shared_ptr<RenderTarget> mScreen;
    DrawContext mContext;
    std::uint64_t mDrawCallsOfLastFrame = 0;
    bool mIsDrawing = true;
    bool mIsPictureStale = true;
};

}  // namespace Engine
