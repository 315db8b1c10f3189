#pragma once

#include "support/CanvasScope.h"
#include "visual/RegisterTypes.h"

namespace Tests {

/// A canvas scope of 200 by 200 pixels that knows the visual components.
struct VisualFixture : testing::Test, CanvasScope {
    VisualFixture() : CanvasScope({.screenSize = {200, 200}}) { Visual::RegisterTypes(); }

    /// Sets described fields, as a scene file would.
    static void Set(Base::Object& object, std::string_view fields) {
        Base::StrictJsonContext context;
        const auto document = Base::JsonNode::Parse(fields);
        for (const auto& [name, value] : document.AsObject()) {
            ASSERT_TRUE(object.GetType().ReadField(dynamic_cast<void*>(&object), name, value, context)) << name;
        }
    }
};

}  // namespace Tests
