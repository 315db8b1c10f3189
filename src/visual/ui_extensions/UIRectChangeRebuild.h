#pragma once

#include "base/ScopeExit.h"
#include "platform/canvas/CanvasBehaviour.h"
#include "platform/canvas/Layout.h"

namespace Visual {

/// Lays its parent out at once whenever its own size changes. Without a parent rectangle it does nothing.
class UIRectChangeRebuild final : public Engine::CanvasBehaviour {
    void OnRectChanged() override {
        const auto parent = RectTransform().Parent();
        // The rebuild may size this rectangle in turn.
        if (!parent || std::exchange(mIsRebuilding, true)) return;
        const Base::ScopeExit done([this] { mIsRebuilding = false; });
        Engine::Layout::RebuildNow(*parent);
    }

    bool mIsRebuilding = false;

    BOOST_DESCRIBE_CLASS(UIRectChangeRebuild, (Engine::CanvasBehaviour), (), (), ())
};

}  // namespace Visual
