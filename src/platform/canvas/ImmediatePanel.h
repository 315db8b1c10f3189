#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"

namespace Engine {

/// A component that states its buttons anew each frame, for tools and tests. They lie over every other canvas. An
/// override of a callback calls the base's.
class ImmediatePanel : public Component {
protected:
    /// Each frame. A button that it no longer states is hidden.
    virtual void OnInterface() = 0;
    /// `area` is in pixels from the top left corner of the screen. True once for each click.
    bool Button(const Rect& area, std::string_view label);

    void OnDisable() override;

private:
    struct Control {
        Base::Ref<Engine::Button> button;
        Base::Ref<Text> label;
        bool wasClicked = false;
    };

    void OnFrame() final;
    void CreateCanvas();
    void CreateControl();

    Base::Ref<SceneObject> mCanvas;  // A root, so that this object's placement does not move it.
    std::vector<Control> mControls;
    std::size_t mStatedCount = 0;

    BOOST_DESCRIBE_CLASS(ImmediatePanel, (Component), (), (), ())
};

}  // namespace Engine
