#pragma once

#include <optional>
#include <ostream>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RegisterTypes.h"
#include "platform/render/Display.h"
#include "platform/render/RegisterTypes.h"
#include "support/EngineScope.h"

namespace Engine {

inline void PrintTo(const ByteColor& color, std::ostream* out) {
    *out << Base::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", color.r, color.g, color.b, color.a);
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << Base::ToJson(rect).ToString();
}

}  // namespace Engine

namespace Tests {

/// A running engine with the canvas and the client's built-in content. Layout and the pointer work as they are; the
/// off-screen display, which is slow to open, is there from the first look at pixels. Positions are pixels from the
/// lower left corner of the screen.
class CanvasScope : public EngineScope {
public:
    explicit CanvasScope(Engine::ApplicationSettings settings = {}) : EngineScope(WithContent(std::move(settings))) {
        Engine::RegisterRenderTypes();
        Engine::RegisterCanvasTypes();
    }

    void Restart() {
        CloseDisplay();
        EngineScope::Restart();
    }

    /// A root canvas of one unit to the pixel that receives the pointer, made on first use with an event system.
    Engine::SceneObject& Root() {
        if (!mRoot) {
            mRoot = Make(R"({"name": "Canvas", "components": [
                {"type": "Engine.Canvas"}, {"type": "Engine.GraphicRaycaster"}, {"type": "Engine.EventSystem"}]})");
            Engine::Canvas::UpdateAll();
        }
        return *mRoot;
    }
    /// The object that this template text describes, as the last child of `Root`.
    Base::Ref<Engine::SceneObject> Show(std::string_view text) { return Make(text, {.parent = Root().Transform()}); }

    /// The call that opens it decides the samples.
    Engine::Display& Display(int antiAliasing = 1) {
        if (!mDisplay) mDisplay.emplace(Engine::DisplaySettings{.offscreen = true, .antiAliasing = antiAliasing});
        return *mDisplay;
    }
    void CloseDisplay() { mDisplay.reset(); }
    /// Runs a frame, and returns what it drew.
    Engine::Bitmap Capture() {
        Display();
        RunFrame();
        return Display().Capture();
    }
    static Engine::ByteColor PixelOf(const Engine::Bitmap& frame, int x, int y) {
        const auto bytes = frame.At(x, frame.Height() - 1 - y);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    Engine::ByteColor Pixel(int x, int y) { return PixelOf(Capture(), x, y); }

    // These go the way of real input, and are handled inside the call.
    static void Tap(Engine::Vector2 position) { Engine::Pointer::Tap(position); }
    /// At the middle of its rectangle. False when the tap did not reach it.
    static bool Tap(const Engine::SceneObject& object) { return Engine::EventSystem::Tap(object); }
    static void Mouse(Engine::PointerInput::Action action, Engine::Vector2 position) {
        Engine::Pointer::Send({action, position});
    }
    static void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4) {
        using enum Engine::PointerInput::Action;
        Mouse(Down, from);
        for (int i = 1; i <= steps; ++i) Mouse(Move, from + (to - from) * (static_cast<float>(i) / steps));
        Mouse(Up, to);
    }

private:
    static Engine::ApplicationSettings WithContent(Engine::ApplicationSettings settings) {
        settings.contentPaths.insert(settings.contentPaths.begin(), RAVELUND_CONTENT_FOLDER);
        return settings;
    }

    Base::Ref<Engine::SceneObject> mRoot;
    std::optional<Engine::Display> mDisplay;
};

}  // namespace Tests
