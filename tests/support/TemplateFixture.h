#pragma once

#include "base/TypeRegistry.h"
#include "support/EngineScope.h"
#include "support/FakeAssetHelper.h"
#include "support/FrameworkScope.h"

namespace Tests {

/// An engine and an asset module that has the template "Tile", whose instances call `sOnWake` as they wake.
class TemplateFixture : public testing::Test {
protected:
    struct Probe final : Engine::Component {
        void OnWake() override {
            if (sOnWake) sOnWake();
        }
    };

    TemplateFixture() {
        Base::TypeRegistry::Add<Probe>("Tests");
        helper->assets["Tile"] =
            engine.Parse(R"({"name": "Tile", "components": [{"type": "Tests.TemplateFixture.Probe"}]})");
    }
    ~TemplateFixture() override { sOnWake = nullptr; }

    static inline Base::Action sOnWake;

    EngineScope engine;
    FrameworkScope framework;
    std::shared_ptr<FakeAssetHelper> helper = FakeAssetHelper::Install();
};

}  // namespace Tests
