#pragma once

#include "platform/canvas/Text.h"

namespace Visual {

/// A text whose best fit is the largest size at which no character is left out. Only a text that truncates leaves any
/// out.
class ShrinkText : public Engine::Text {
public:
    /// As of the last rebuild.
    int VisibleLines() const { return Lines().LineCount(); }

protected:
    void OnPopulateMesh(Engine::MeshBuilder& toFill) override;

private:
    void _UseFitSettings();

    BOOST_DESCRIBE_CLASS(ShrinkText, (Engine::Text), (), (), ())
};

}  // namespace Visual
