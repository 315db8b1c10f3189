#pragma once

#include "Hand.h"
#include "engine_framework/asset/LoadingImages.h"
#include "engine_framework/localization/LocalizationText.h"
#include "engine_framework/ui/UIWidget.h"

namespace Sample {

/// The smallest widget: it is opened with one item of a list, here a letter.
class Tile final : public EngineFramework::UIWidget {
    void OnOpen(const Base::Any& letter) override { mFace->Load(letter.ToString()); }

    // Tile.template sets the fields that the next line lists.
    Base::Ref<EngineFramework::TuImageSpriteAtlas> mFace;
    BOOST_DESCRIBE_CLASS(Tile, (), (), (), (mFace))
};

/// Explains the hand that it is opened with. Closing releases its widgets and listeners, and puts it in the pool.
class HandWindow final : public EngineFramework::UIWindow {
    void OnOpen(const Base::Any& userData) override {
        const auto hand = userData.Cast<Hand>();
        mName->SetText(hand.NameKey());
        mRule->SetText(hand.RuleKey());
        CreateWidgets<Tile>("Tile", mTiles, std::vector(hand.tiles.begin(), hand.tiles.end()));
        RegisterButtonClickEvent(mBackButton, {this, [this] { CloseWindow(); }});
    }

    Base::Ref<EngineFramework::LocalizationText> mName;
    Base::Ref<EngineFramework::LocalizationText> mRule;
    Base::Ref<Engine::Transform> mTiles;
    Base::Ref<Engine::Button> mBackButton;
    BOOST_DESCRIBE_CLASS(HandWindow, (), (), (), (mName, mRule, mTiles, mBackButton))
};

}  // namespace Sample
