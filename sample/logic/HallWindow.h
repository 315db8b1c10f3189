/*
 * Shows the hall: a greeting, a card for each famous hand, and buttons for the language and the
 * tour. Opening the window creates the cards, and once they are shown it publishes InitComplete.
 * Each card keeps its own hand and passes it to the HandWindow that a tap opens. Covering and
 * revealing the hall switch its hint off and on.
 */
#pragma once

#include "HandWindow.h"
#include "LanguageChoice.h"
#include "Tour.h"
#include "engine_framework/localization/LocalizationAudio.h"
#include "game_logic/patch/UpdateEventDefine.h"

namespace Sample {

/// One hand in the hall's list. A tap opens its window in the hall's own group, which covers the hall.
class HandCard final : public EngineFramework::UIWidget {
    void OnInit() override {
        // The hand is read at the tap and not here, since mHand is still empty until OnOpen.
        RegisterButtonClickEvent(GameObject(), {this, [this] { OpenWindow<HandWindow>("Hand", "Default", mHand); }});
    }

    void OnOpen(const Base::Any& item) override {
        mHand = item.Cast<Hand>();
        GameObject()->SetName(mHand.id);
        mEmblem->Load(mHand.emblem);
        // Texts are set by key, not by wording: "SevenPairs" becomes "SevenPairs.name", while
        // valueKey is a whole key already.
        mName->SetText(mHand.NameKey());
        mValue->SetText(mHand.valueKey);
    }

    Hand mHand;
    Base::Ref<EngineFramework::TuImageSpriteAtlas> mEmblem;
    Base::Ref<EngineFramework::LocalizationText> mName;
    Base::Ref<EngineFramework::LocalizationText> mValue;
    // Lists the fields that the template sets. mHand is left out because OnOpen fills it.
    BOOST_DESCRIBE_CLASS(HandCard, (), (), (), (mEmblem, mName, mValue))
};

/// The first screen, opened with the player's id.
class HallWindow final : public EngineFramework::UIWindow {
    bool IsUnique() const override { return true; }

    void OnOpen(const Base::Any& userId) override {
        mGreeting->SetText("hall.greeting", userId.ToString());
        // The hall is usable before the cards are there. OnCardsShown runs when the whole group is
        // done.
        CreateWidgets<HandCard>("HandCard", mCards, FamousHands(), {this, &HallWindow::OnCardsShown});
        RegisterButtonClickEvent(mLanguageButton, {this, [this] { GetModule<LanguageChoice>()->Switch(); }});
        RegisterButtonClickEvent(mTourButton, {this, &HallWindow::OnTour});
        Subscribe(Framework::Localization::LanguageChangeEventArgs::EventId(), {this, &HallWindow::OnLanguageChanged});
    }

    // The launcher's loading window stays in front until it hears this.
    void OnCardsShown(int /*groupId*/) { Publish(this, GameLogic::UpdateEventDefine::InitComplete::Create()); }
    // The chime confirms a switch of language, and so waits for the event instead of the button.
    void OnLanguageChanged(const Base::Any&, Framework::Event::IEventArgs&) { mChime->Play(); }
    // Loads the tour beside the scenes already open, so the hall's own scene is not replaced.
    void OnTour() { mScenes->LoadSceneAsync("Tour", Framework::Scene::LoadSceneMode::Addtive); }

    // A HandWindow opens in the same group, which brings this call. OnReveal undoes it once the
    // hall is in front again.
    void OnCover() override { mHint->SetActive(false); }
    void OnReveal(const Base::Any&) override { mHint->SetActive(true); }

    Framework::ModuleRef<Framework::Scene::ISceneManager> mScenes;
    Base::Ref<EngineFramework::LocalizationText> mGreeting;
    Base::Ref<EngineFramework::LocalizationAudio> mChime;
    Base::Ref<Engine::Transform> mCards;
    Base::Ref<Engine::SceneObject> mHint;
    Base::Ref<Engine::Button> mLanguageButton;
    Base::Ref<Engine::Button> mTourButton;
    BOOST_DESCRIBE_CLASS(HallWindow, (), (), (), (mGreeting, mChime, mCards, mHint, mLanguageButton, mTourButton))
};

}  // namespace Sample
