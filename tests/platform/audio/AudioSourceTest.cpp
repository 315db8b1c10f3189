/*
 * Plays short sounds through an output rendered into memory, so that loudness, side and timing can
 * be compared as numbers. Each step advances the engine first and then renders the same span of
 * sound, and the last sample of that span is what the tests look at. The output settings are
 * shared by the whole process, so the fixture sets them before each test and puts the defaults
 * back afterwards.
 */
#include "platform/audio/AudioSource.h"

#include <cstdlib>

#include "base/Files.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/RegisterTypes.h"
#include "support/EngineScope.h"
#include "support/SoundFiles.h"

namespace Tests {
namespace {

using namespace Engine;

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        RegisterAudioTypes();
        Audio::Configure({AudioOutput::Memory});
        source->SetClip(engine.Parse<AudioClip>(SteadyWave(1), "Steady.wav"));
    }
    // Runs while the engine and the source still exist, because members are destroyed after this
    // body.
    ~AudioSourceTest() override { Audio::Configure({}); }

    /// Lets the time pass for the engine and for the output, and returns the last sample.
    Vector2 Run(double seconds) {
        engine.RunFor(seconds);
        return Audio::Render(seconds).back();
    }

    // Declared before the source, whose initialiser already needs a running engine to create its
    // object in.
    EngineScope engine;
    Base::Ref<AudioSource> source = SceneObject::Create()->AddComponent<AudioSource>();
};

class AudioOutputTest : public AudioSourceTest, public testing::WithParamInterface<AudioOutput> {};

TEST_P(AudioOutputTest, ASoundStartsAtItsPositionWaitsWhilePausedLoopsAndEndsOnTime) {
    // Replaces the output chosen by the fixture after the clip was set. The source has to keep the
    // same time whether the output renders or is silent.
    Audio::Configure({GetParam()});
    source->SetTime(0.5f);
    source->Play();
    Run(0.2);
    source->Pause();
    EXPECT_NEAR(Run(2).x, 0, 1e-4);
    // A paused source still counts as in use, which tells it apart from one that has ended.
    EXPECT_TRUE(source->IsInUse());
    source->UnPause();
    Application::SetPaused(true);
    Run(2);
    Application::SetPaused(false);
    // Only the 0.2 seconds before the pause count: 0.5 + 0.2 = 0.7. Neither the pause of the
    // source nor that of the application moves the position.
    EXPECT_NEAR(source->Time(), 0.7, 0.01);

    source->SetLoop(true);
    Run(1.5);
    // The clip lasts one second, so 0.7 + 1.5 = 2.2 wraps round to 0.2.
    EXPECT_NEAR(source->Time(), 0.2, 0.01);
    source->SetLoop(false);
    // Playing on from 0.2, the sound stands at 0.96 after this step and is still in use. The next
    // 0.08 seconds carry it past the end.
    Run(0.76);
    EXPECT_TRUE(source->IsInUse());
    Run(0.08);
    EXPECT_FALSE(source->IsInUse());

    source->SetTime(5);
    source->Play();
    EXPECT_FALSE(source->IsInUse());
}

INSTANTIATE_TEST_SUITE_P(, AudioOutputTest, testing::Values(AudioOutput::Memory, AudioOutput::Silent),
                         [](const auto& output) { return Base::ToText(output.param); });

TEST_F(AudioSourceTest, WithoutADeviceItIsSilentAlsoOnStandardError) {
    // In this style the child process starts the test program anew instead of continuing from a
    // fork, so the sound library has not yet read its environment there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDevice = [&] {
        // The sound library reads this once, hence the process of its own.
        setenv("ALSOFT_DRIVERS", "missing", 1);
        Audio::Configure({});
        source->Play();
        const bool hasStarted = source->IsInUse();
        engine.RunFor(1.1);
        const bool isOver = hasStarted && !source->IsInUse();
        std::filesystem::remove_all(Application::DataPath().parent_path());
        // Leaves without running destructors, which is why the data folder is removed by hand just
        // before. The exit code is the only result that reaches the parent: 0 if the sound started
        // and was over after 1.1 seconds.
        std::_Exit(isOver ? 0 : 1);
    };
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(0), testing::Eq(""));
}

TEST_F(AudioSourceTest, ASpatialSoundComesFromItsSideOfTheListenerAndFadesWithDistance) {
    source->SetSpatial(true);
    source->SetMaxDistance(11);
    source->Transform().SetPosition({1, 0, 0});
    source->Play();
    const auto near = Run(0.1);
    // With no listener in the scene the sound is heard from the origin, so a source at x = 1 is
    // louder in the right channel, y.
    EXPECT_GT(near.y, 2 * near.x);
    source->Transform().SetPosition({6, 0, 0});
    // Loudness falls in a straight line from distance 1 to the maximum of 11, so at 6 it is (11 -
    // 6) / (11 - 1) = 0.5.
    EXPECT_NEAR(Run(0.1).y / near.y, 0.5, 0.02);

    const auto ears = SceneObject::Create()->AddComponent<AudioListener>();
    ears->Transform().SetPosition({7, 0, 0});
    // From a listener at 7 the source at 6 is one unit away on the left, so the left channel now
    // has the loudness the right one had at first.
    EXPECT_NEAR(Run(0.1).x, near.y, 0.01);
}

TEST_F(AudioSourceTest, AClipOutlastsTheDevice) {
    const auto clip = source->Clip();
    source->Play();
    const auto before = Run(0.1);
    engine.Restart();
    // The restart takes the scene with it, so the old source can not be used again. Only the clip
    // is carried over.
    source = SceneObject::Create()->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    // Makes sure that the comparison below is not between two silences.
    EXPECT_GT(before.x, 0.1);
    EXPECT_NEAR(Run(0.1).x, before.x, 0.001);
}

TEST_F(AudioSourceTest, OggIsDecodedAndBrokenFilesAreRefused) {
    const auto ogg = Base::ReadTextFile(OGG_FILE);
    const auto clip = engine.Parse<AudioClip>(ogg, "Tone.ogg");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->Length(), 0.25, 0.001);
    EXPECT_NEAR(std::ranges::max(clip->Samples()), 16384, 2000);

    // Empty data, data of no known format, a wave of no length, and Ogg data cut after 40 and
    // after 999 bytes all have to end in the same exception rather than in a clip.
    for (const auto& broken :
         {std::string(), std::string("no sound"), SteadyWave(0), ogg.substr(0, 40), ogg.substr(0, 999)}) {
        EXPECT_THROW(engine.Parse<AudioClip>(broken, "Broken.ogg"), Base::FormatError);
    }
}

}  // namespace
}  // namespace Tests
