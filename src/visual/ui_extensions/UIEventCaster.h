#pragma once

#include "platform/canvas/Graphic.h"

namespace Visual {

/// A graphic that draws nothing, and receives the pointer over all of its rectangle.
class UIEventCaster final : public Engine::Graphic {
    void OnPopulateMesh(Engine::MeshBuilder&) override {}

    BOOST_DESCRIBE_CLASS(UIEventCaster, (Engine::Graphic), (), (), ())
};

}  // namespace Visual
