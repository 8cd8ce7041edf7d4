/*
 * Listens to what the audio engine starts when the game asks for sounds and music. The fixture
 * registers a small scene with the sound players and records the name and pitch of each playback
 * that does not loop, so music stays out of the list. Sounds need that scene, and time has to run
 * on for delayed effects and fades.
 */
#include <tuple>

#include "core/sound/Sounds.h"

#include "core/save/SaveFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "meta/music/Music.h"
#include "scenes/sound/SoundPrefabs.h"
#include "support/ServicesTest.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::Pair;

class SoundsTest : public support::ServicesTest {
protected:
    SoundsTest() {
        Shared<Scenes>().Register("Splash", [](GameObject& root) { scenes::SoundPlayers(root.AddChild("Sound")); });
        Shared<Audio>().OnStarted.Subscribe(this, [this](const Playback& playback) {
            if (!playback.loop) effects.emplace_back(playback.clip->name, playback.pitch);
        });
    }

    void LoadSplash() {
        Shared<Scenes>().Load("Splash");
        // Gives the load time to finish, since the players must exist before a sound can be heard.
        RunFor(0.5f);
    }
    static int SourcesPlaying() {
        return int(std::ranges::count_if(Shared<Scenes>().FindAll<AudioSource>(), &AudioSource::IsPlaying));
    }

    std::vector<std::pair<std::string, float>> effects;
};

TEST_F(SoundsTest, EffectsPlayAtTheirPitchOnlyWhileSwitchedOn) {
    // No players exist yet, so this sound is lost and not made up for after the load.
    Sounds::Play(SoundType::Buy);
    LoadSplash();
    Sounds::Play(SoundType::None);
    // A run of 5 gives 1 + 5 / 20 = 1.25. The Drop below sounds twice, at pitch 1 and then 1.5,
    // which is why a second passes before the switch.
    Sounds::Play(SoundType::Take, Sounds::RunPitch(5));
    Sounds::Play(SoundType::Drop, 2, 0.2f, 2);
    RunFor(1);

    Sounds::OnSoundSettingButtonClicked();
    Sounds::Play(SoundType::Money);
    EXPECT_FALSE(SaveFile::Instance().SettingsSaveData.SoundsEnabled);
    EXPECT_THAT(effects, ElementsAre(Pair("Take", 1.25f), Pair("Drop", 1), Pair("Drop", 1.5f)));
}

TEST(RunPitchTest, ARunRisesByAnOctaveAtMostAndThenHolds) {
    // The pitch is 1 + n / mod, held at 2: 9 over 20 gives 1.45, and 200 over 10 would give 21 but
    // stays at 2.
    for (const auto& [n, mod, pitch] : {std::tuple{0, 20.f, 1.f},
                                        {9, 20.f, 1.45f},
                                        {20, 20.f, 2.f},
                                        {60, 20.f, 2.f},
                                        {15, 30.f, 1.5f},
                                        {200, 10.f, 2.f}}) {
        EXPECT_FLOAT_EQ(Sounds::RunPitch(n, mod), pitch) << n << " over " << mod;
    }
}

TEST_F(SoundsTest, ABurstIsHeardOnceAndOfTheFanfaresOfAFrameOnlyTheGreatest) {
    LoadSplash();
    // Of six equal sounds in one frame the first is heard, so the pitch is 1. Among Buy, LevelUp
    // and Quest, LevelUp wins although it was not asked for first.
    for (int n = 0; n < 6; ++n) Sounds::Play(SoundType::Take, Sounds::RunPitch(n));
    Sounds::Play(SoundType::Buy);
    Sounds::Play(SoundType::LevelUp);
    Sounds::Play(SoundType::Quest);
    RunFor(0.1f);
    Sounds::Play(SoundType::Take, 2);
    // A tenth of a second is too soon for LevelUp to repeat. It stays silent and does not hold
    // back the Buy after it.
    Sounds::Play(SoundType::LevelUp);
    Sounds::Play(SoundType::Buy);
    RunFor(0.1f);
    EXPECT_THAT(effects, ElementsAre(Pair("Take", 1), Pair("LevelUp", 1), Pair("Take", 2), Pair("Buy", 1)));
}

TEST_F(SoundsTest, OneTuneFollowsTheSavedSwitchAcrossScenes) {
    SaveFile::Instance().SettingsSaveData.MusicEnabled = false;
    LoadSplash();
    EXPECT_EQ(SourcesPlaying(), 0);

    meta::Music::OnMusicSettingButtonClicked();
    // The scene loads a second time, with its players, and there must still be one tune, not two.
    LoadSplash();
    EXPECT_EQ(SourcesPlaying(), 1);

    meta::Music::OnMusicSettingButtonClicked();
    RunFor(0.1f);
    EXPECT_EQ(SourcesPlaying(), 1) << "It fades out first";
    RunFor(0.3f);
    EXPECT_EQ(SourcesPlaying(), 0);
}

}  // namespace
}  // namespace core
