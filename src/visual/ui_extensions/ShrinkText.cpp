/*
 * Arranges the text at ever smaller font sizes until no character is left out, then fills the
 * mesh.
 */
#include "visual/ui_extensions/ShrinkText.h"

#include <algorithm>

#include "base/Text.h"

namespace Visual {

void ShrinkText::OnPopulateMesh(Engine::MeshBuilder& toFill) {
    _UseFitSettings();
    Fill(toFill);
}

void ShrinkText::_UseFitSettings() {
    auto settings = Settings();
    if (!BestFit()) return Arrange(settings);
    const auto length = Base::CountCharacters(ShownText());
    // Starting no lower than MinSize() lets the countdown meet it, so the loop ends even when
    // MaxSize() is smaller.
    for (int size = std::max(MaxSize(), MinSize());; --size) {
        settings.fontSize = static_cast<float>(size);
        Arrange(settings);
        if (size == MinSize() || Lines().VisibleCharacterCount() == length) return;
    }
}

}  // namespace Visual
