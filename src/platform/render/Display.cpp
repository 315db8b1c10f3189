/*
 * Opens the window and draws each frame into a target of its own, mScreen, which is then
 * presented. The Draw stage marks the picture as stale and calls DrawFrame, unless drawing is off;
 * DrawFrame draws the cameras, then the overlays. Capture reads mScreen and first draws a frame if
 * the picture is stale.
 */
#include "platform/render/Display.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/Files.h"
#include "base/Immortal.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"

namespace Engine {
namespace {

int sAntiAliasing = 1;

}  // namespace

Display::Display(const DisplaySettings& settings) {
    if (GlObject::IsContextOpen()) throw std::logic_error("A display is open already.");
    mWindow = std::make_unique<Window>(settings);
    // A setting of 0 or less counts as one sample.
    sAntiAliasing = std::max(settings.antiAliasing, 1);
    Runtime::Stage(FrameStage::Input).Add({this, &Display::PumpEvents});
    Runtime::Stage(FrameStage::Draw).Add({this, &Display::OnDrawStage});
}

Display::~Display() {
    sAntiAliasing = 1;
}

int Display::AntiAliasing() {
    return sAntiAliasing;
}

Base::Multicast<void(DrawContext&)>& Display::Overlays() {
    static Base::Immortal<Base::Multicast<void(DrawContext&)>> overlays;
    return *overlays;
}

Bitmap Display::Capture() {
    if (mIsPictureStale) DrawFrame();
    auto pixels = mScreen->ReadPixels();
    // The window shows no transparency, whatever was cleared or drawn.
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto row = pixels.At(0, y);
        // Four bytes to a pixel, alpha last: in a row of two pixels, bytes 3 and 7.
        for (std::size_t alpha = 3; alpha < row.size(); alpha += 4) row[alpha] = 255;
    }
    return pixels;
}

void Display::SavePng(const std::filesystem::path& path) {
    Base::WriteFileAtomically(path, Capture().EncodePng());
}

void Display::PumpEvents() {
    mWindow->PumpEvents();
}

void Display::OnDrawStage() {
    // A pause keeps the last picture, but does not hold back the first one.
    if (mScreen && Application::IsPaused()) return;
    mIsPictureStale = true;
    if (mIsDrawing) DrawFrame();
}

void Display::DrawFrame() {
    // Set before drawing, so that a Capture from within the frame reads the unfinished picture and
    // does not start DrawFrame again.
    mIsPictureStale = false;
    const glm::ivec2 size = Application::ScreenSize();
    if (!mScreen || mScreen->Size() != Vector2(size)) mScreen = std::make_shared<RenderTarget>(size.x, size.y);

    const auto drawCallsBefore = mContext.DrawCallCount();
    mScreen->Clear(Color{0, 0, 0, 1});
    mContext.Globals().SetFloat("_Seconds", static_cast<float>(Time::Scaled()));
    Camera::DrawAll(mContext, mScreen);
    mContext.FreeIdleTemporaries();

    // Overlays lie flat on the near plane, in front of whatever the cameras drew.
    auto projection = glm::ortho(0.0f, mScreen->Size().x, 0.0f, mScreen->Size().y);
    // With these two entries z no longer counts: clip z is -1 for each vertex, and w stays 1.
    projection[2][2] = 0;
    projection[3][2] = -1;
    mContext.Globals().Set("_ViewProjection", projection);
    mContext.Globals().Set("_Model", Matrix4(1));
    Overlays().ForEach([&](const auto& overlay) {
        // Activated for each overlay, since the one before may have switched targets.
        mScreen->Activate();
        Base::RunReported([&] { overlay(mContext); });
    });
    mDrawCallsOfLastFrame = mContext.DrawCallCount() - drawCallsBefore;
    mWindow->Present(*mScreen);
}

}  // namespace Engine
