#pragma once

#include "platform/canvas/ImmediatePanel.h"

namespace Visual {

/// Four buttons at the top left of the screen, each of which starts one effect object anew.
class EffectTest final : public Engine::ImmediatePanel {
public:
    Base::Ref<Engine::SceneObject> Effect1;
    Base::Ref<Engine::SceneObject> Effect2;
    Base::Ref<Engine::SceneObject> Effect3;
    Base::Ref<Engine::SceneObject> Effect4;

private:
    void OnInterface() override;

    BOOST_DESCRIBE_CLASS(EffectTest, (Engine::ImmediatePanel), (Effect1, Effect2, Effect3, Effect4), (), ())
};

}  // namespace Visual
