/*
 * Tests the audio manager together with its component by measuring the sound that comes out. The
 * memory output advances when Output renders it, one frame's worth after each engine frame, so
 * game time and audio time move together. Levels are divided by that of a full-volume clip played
 * in the constructor, so expectations read as fractions. Play waits until its clip request has
 * ended, whereas calling PlayAudio directly leaves the clip loading.
 */
#include "engine_framework/audio/AudioComponent.h"

#include "engine_framework/asset/BundleAssetHandle.h"
#include "engine_framework/audio/AudioEventDefine.h"
#include "engine_framework/audio/DefaultAudioAgentHelper.h"
#include "engine_framework/audio/DefaultAudioHelper.h"
#include "engine_framework/audio/PlayAudio.h"
#include "framework/event/IEventManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterTypes.h"
#include "support/FakeAssetHelper.h"
#include "support/ModuleScope.h"
#include "support/SoundFiles.h"

namespace Tests {
namespace {

using namespace Framework::Audio;
using Framework::FrameworkManager;

/// Calls `read` once the frame's routines have had their turn, but before the frame is drawn.
struct LateReader final : Engine::Component {
    Base::Action read;

private:
    void OnLateFrame() override { read(); }
};

class AudioComponentTest : public testing::Test {
protected:
    // Runs as an argument of scope's initialiser, so the audio types and the memory output are in
    // place before the module is built.
    static SourceFiles Sounds() {
        Engine::RegisterAudioTypes();
        Engine::Audio::Configure({Engine::AudioOutput::Memory});
        return {{"sound/Long.wav", SteadyWave(5)}, {"sound/Short.wav", SteadyWave(0.1)}, {"sound/Broken.wav", "RIFF"}};
    }

    // fullLevel is still 1 here, so Level returns the raw sample, and that becomes the unit for
    // the tests. Stopping the clip frees the one Music voice.
    AudioComponentTest() {
        const int id = Play("Long");
        fullLevel = Level();
        audio->StopAudio(id);
    }
    ~AudioComponentTest() override { Engine::Audio::Configure({}); }

    /// The clips that are loading or held by a voice.
    static int Held() {
        const auto pools = Framework::ReferencePool::Pools();
        return pools.at(Base::TypeOf<EngineFramework::BundleAssetHandle>())->UsingReferenceCount();
    }
    void AwaitClips() {
        const auto pools = Framework::ReferencePool::Pools();
        // A request's parameters go back to their pool when it has ended, whether the clip plays
        // or fails to load, so zero in use means nothing is pending.
        const auto* requests = pools.at(Base::TypeOf<PlayAudioParam>());
        EXPECT_TRUE(scope.engine.RunUntil([&] { return requests->UsingReferenceCount() == 0; }, 0));
    }
    int Play(const std::string& clip, std::shared_ptr<PlayAudioParam> param = nullptr) {
        const int id = audio->PlayAudio(clip, "Music", std::move(param));
        AwaitClips();
        return id;
    }
    /// How loud the output is after this long, from 0 to 1, on the left and on the right.
    Engine::Vector2 Output(double seconds = 0.04) {
        Engine::Vector2 sample(0);
        // Stops at 0.01 instead of 0, so that the rounding error of repeated subtraction does not
        // add a frame. The last sample rendered is the result.
        for (; seconds > 0.01; seconds -= EngineScope::FrameSeconds) {
            scope.engine.RunFrame();
            sample = Engine::Audio::Render(EngineScope::FrameSeconds).back();
        }
        return sample / fullLevel;
    }
    float Level(double seconds = 0.04) { return Output(seconds).x; }

    // Has to be declared before audio and music, which are looked up in the managers it starts.
    // Music has a single voice, so a second sound there must take it over or be turned away.
    ModuleScope scope{Sounds(), R"({"type": "EngineFramework.AudioComponent", "mAudioGroups": [
                          {"Name": "Music", "Volume": 1, "AgentrCount": 1, "AgentHelper": "@Agent"},
                          {"Name": "Voice", "Volume": 1, "AgentrCount": 3, "AgentHelper": "@Agent"},
                          {"Name": "Empty"}]})",
                      R"({"name": "Agent", "active": false,
                          "components": [{"type": "EngineFramework.DefaultAudioAgentHelper"}]})"};
    std::shared_ptr<IAudioManager> audio = FrameworkManager::GetManager<IAudioManager>();
    std::shared_ptr<IAudioGroup> music = audio->GetGroup("Music");
    float fullLevel = 1;
};

TEST_F(AudioComponentTest, AGroupsVolumeAndMuteCombineWithTheSoundsOwn) {
    ASSERT_GT(fullLevel, 0.1);
    music->SetVolume(0.5f);
    auto param = PlayAudioParam::Create();
    param->SetVolumeInSoundGroup(0.8f);
    const int id = Play("Long", std::move(param));
    // The group's 0.5 times the sound's 0.8 gives 0.4.
    EXPECT_NEAR(Level(), 0.4, 0.01);
    music->SetVolume(1);
    EXPECT_NEAR(Level(), 0.8, 0.01);
    audio->SetAudioVolumInAudioGroup(id, 0.3f);
    music->SetMute(true);
    EXPECT_NEAR(Level(), 0, 0.001);
    music->SetMute(false);
    EXPECT_NEAR(Level(), 0.3, 0.01);

    music->SetEnable(false);
    EXPECT_NEAR(Level(), 0, 0.001);
    EXPECT_EQ(audio->PlayAudio("Long", "Music"), -1);
}

TEST_F(AudioComponentTest, FadesInPausesResumesAndFadesOutToItsRelease) {
    auto param = PlayAudioParam::Create();
    param->SetFadeInSeconds(1);
    const int id = Play("Long", std::move(param));
    EXPECT_NEAR(Level(0.5), 0.5, 0.03);
    EXPECT_NEAR(Level(0.6), 1, 0.001);

    audio->PauseGroupAudio("Music", 0.4f);
    EXPECT_FALSE(audio->IsPlaying(id));
    EXPECT_NEAR(Level(0.18), 0.5, 0.03);
    // Six seconds is longer than the clip. A paused voice must keep its place, or there would be
    // nothing left to resume.
    EXPECT_NEAR(Level(6), 0, 0.001);
    EXPECT_FALSE(audio->IsPlaying(Play("Short"))) << "a paused voice was given away";
    audio->ResumeGroupAudio("Music");
    EXPECT_NEAR(Level(), 1, 0.001);

    audio->StopAudio(id, 1);
    // Resuming the group must not call off the fade-out: about half the level is left after 0.48
    // s, and the clip stays held until the fade ends.
    audio->ResumeGroupAudio("Music");
    EXPECT_NEAR(Level(0.48), 0.5, 0.03);
    EXPECT_EQ(Held(), 1);
    EXPECT_NEAR(Level(0.6), 0, 0.001);
    EXPECT_EQ(Held(), 0);
}

TEST_F(AudioComponentTest, AFadeStepsAtTheEndOfEachFrameAfterItsUpdates) {
    auto param = PlayAudioParam::Create();
    param->SetFadeInSeconds(1);
    Play("Long", std::move(param));
    const auto source = Engine::SceneObject::Find("Music-0")->GetComponent<Engine::AudioSource>();
    // Starts at -1, a volume the source does not have, so the comparison fails if read does not
    // run.
    float seen = -1;
    Engine::SceneObject::Create("Reader")->AddComponent<LateReader>()->read = [&] { seen = source->Volume(); };
    for (int frame = 0; frame < 3; ++frame) {
        const float before = source->Volume();
        scope.engine.RunFrame();
        // The late callback still sees the volume from before the frame, and after the frame it is
        // higher, so the step falls between the two.
        EXPECT_EQ(seen, before);
        EXPECT_GT(source->Volume(), seen);
    }
}

TEST_F(AudioComponentTest, EveryClipIsReleasedHoweverItsRequestEnds) {
    // Not awaited, so the clip is still loading. Such a request already counts as playing, and
    // stopping it must release the clip as well.
    const int stopped = audio->PlayAudio("Short", "Music");
    EXPECT_TRUE(audio->IsPlaying(stopped));
    audio->StopAllAudios();
    EXPECT_FALSE(audio->IsPlaying(stopped));
    Play("Broken");
    EXPECT_THAT(scope.framework.TakeLog(), testing::Contains(HasSubstr("Load audio asset error")));
    EXPECT_EQ(Held(), 0);

    // The sound ends during its fade, so the voice is free and still holds the clip.
    audio->PauseAudio(Play("Short"), 1);
    Level(0.3);
    // The new sound takes over the free voice, and one clip held means the old one was released on
    // the way. The 0.2 s below outlasts the new clip.
    EXPECT_TRUE(audio->IsPlaying(Play("Short")));
    EXPECT_EQ(Held(), 1);
    Level(0.2);
    EXPECT_EQ(Held(), 0);

    Play("Long");
    audio->PlayAudio("Short", "Voice");
    FrameworkManager::Shutdown();
    EXPECT_NEAR(Level(0.2), 0, 0.001);
}

TEST_F(AudioComponentTest, RefusedRequestsHaveNoIdAndStopNothing) {
    EXPECT_EQ(audio->PlayAudio("Long", "Empty"), -1);
    EXPECT_EQ(audio->PlayAudio("Long", "Missing"), -1);
    EXPECT_EQ(audio->PlayAudio("Missing", "Music"), -1);
    audio->StopGroupAudio("Missing");
    // The log is compared as a whole, so the refusals for the groups Empty and Missing leave no
    // entry.
    EXPECT_THAT(scope.framework.TakeLog(),
                ElementsAre("Error: Play audio 'Missing' failed error: package name is invalid.",
                            "Error: Stop audio group 'Missing' failed error: group not found."));

    audio->StopAudio(Play("Long"), 1);
    // -1 is what a refused request returns. Stopping it must not cut short the voice that is
    // already fading, which has lost about 0.04 of its level when it is measured.
    audio->StopAudio(-1);
    EXPECT_GT(Level(), 0.8);
}

TEST_F(AudioComponentTest, AVoiceStartsAgainWhereItWasWhenTheDeviceChanges) {
    auto param = PlayAudioParam::Create();
    param->SetTime(2.5f);
    Play("Long", std::move(param));
    // Runs a frame without rendering, so the source stays at 2.5 s, the place the log line names.
    // Rendering 0.1 s below brings it to 2.6.
    scope.engine.RunFrame();
    const auto source = Engine::SceneObject::Find("Music-0")->GetComponent<Engine::AudioSource>();
    source->Stop();
    FrameworkManager::GetManager<Framework::Event::IEventManager>()->PublishNow(
        nullptr, EngineFramework::AudioEventDefine::AudioDeviceChanged::Create());
    EXPECT_THAT(scope.engine.TakeConsole(),
                testing::Contains("Log: Music-0 play again at 2.5 because device was changed"));
    EXPECT_NEAR(Level(0.1), 1, 0.001);
    EXPECT_NEAR(source->Time(), 2.6, 0.01);
}

TEST_F(AudioComponentTest, ASoundInSpaceComesFromItsTargetAndOtherwiseFromTheMiddle) {
    const auto target = Engine::SceneObject::Create();
    const auto playAt = [&](Base::Any at) {
        auto param = PlayAudioParam::Create();
        param->SetIs3DSound(true);
        param->SetMaxDistance(50);
        param->SetTarget(std::move(at));
        return Play("Long", std::move(param));
    };
    target->Transform().SetPosition({5, 0, 0});
    const int id = playAt(Base::Ref<Engine::Transform>(target->Transform()));
    const auto right = Output();
    EXPECT_TRUE(right.y > 0.5 && right.x < 0.01) << right.x << " " << right.y;
    target->Transform().SetPosition({-5, 0, 0});
    const auto left = Output();
    EXPECT_TRUE(left.x > 0.5 && left.y < 0.01) << left.x << " " << left.y;

    audio->StopAudio(id);
    // 5 is no Transform, so the sound has no place to come from and both sides get the same full
    // level.
    const int elsewhere = playAt(5);
    const auto middle = Output();
    EXPECT_TRUE(middle.x > 0.99 && middle.x == middle.y) << middle.x << " " << middle.y;
    audio->StopAudio(elsewhere);

    const auto object = EngineScope::Make(R"({"components": [{"type": "EngineFramework.PlayAudio",
        "mAutoPlay": true, "mAssetName": "Long", "mAudioGroup": "Voice", "mIs3DSound": true, "mMaxDistance": 50}]})");
    AwaitClips();
    object->Transform().SetPosition({5, 0, 0});
    const auto own = Output();
    EXPECT_TRUE(own.y > 0.5 && own.x < 0.01) << own.x << " " << own.y;
}

TEST_F(AudioComponentTest, TheSoundComponentStopsOnlyItsLatestSoundUnlessItReplaces) {
    // The replacing round comes first because it ends in silence. The other one leaves a sound at
    // 0.25 playing, which would add to levels measured after it.
    for (const bool replaces : {true, false}) {
        const auto object = EngineScope::Make(Base::Format(R"({{"components": [{{"type": "EngineFramework.PlayAudio",
            "mAutoPlay": true, "mAssetName": "Long", "mAudioGroup": "Voice", "mVolumeInSoundGroup": 0.25,
            "mIsReplace": {0}}}]}})",
                                                           replaces ? "true" : "false"));
        object->GetComponent<EngineFramework::PlayAudio>()->Play();
        AwaitClips();
        // The automatic start and the call to Play ask for two sounds. Replacing leaves one at
        // 0.25, otherwise both add up to 0.5, and deactivating takes away just the later one.
        EXPECT_NEAR(Level(), replaces ? 0.25 : 0.5, 0.01);
        object->SetActive(false);
        EXPECT_NEAR(Level(), replaces ? 0 : 0.25, 0.01);
    }
}

TEST_F(AudioComponentTest, ASoundComponentThatOutlastsARestartStopsNobodyElsesSound) {
    const auto survivor = EngineScope::Make(R"({"components": [{"type": "EngineFramework.PlayAudio",
        "mAutoPlay": true, "mAssetName": "Long", "mAudioGroup": "Voice"}]})");
    const auto voice = Engine::SceneObject::Create()->AddComponent<EngineFramework::DefaultAudioAgentHelper>();
    FrameworkManager::Shutdown();

    FakeAssetHelper::Install()->assets["Long"] = 1;
    audio = FrameworkManager::CreateManager<IAudioManager>();
    audio->SetAudioHelper(std::make_shared<EngineFramework::DefaultAudioHelper>());
    audio->AddGroup("Voice", false, 1);
    audio->AddAgent("Voice", voice.Lock());
    FrameworkManager::InitDone();
    // The survivor's request was the second of its manager, after the one in the constructor. With
    // two requests, a manager that counts from the start again reaches the same number, and the
    // survivor must not stop it.
    const std::array ids{audio->PlayAudio("Long", "Voice"), audio->PlayAudio("Long", "Voice")};
    survivor->SetActive(false);
    for (const int id : ids) EXPECT_TRUE(audio->IsPlaying(id));
}

}  // namespace
}  // namespace Tests
