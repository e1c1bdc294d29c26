/*
 * Plays sounds through the audio manager and reads the result from the AudioSource of the player
 * that took them. Every test starts with two channels, a pool of two players and a global volume
 * of 0.8, all set up before the manager is initialised. From there the tests follow pooling,
 * volume, muting, the order of clips and the errors logged for bad input.
 */
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/AudioManager/AudioSettings.h"
#include "support/Test.h"

using namespace PlinkardTools::AudioManager;

namespace {

class Sounds : public testing::Test {
protected:
    Sounds()
    {
        WriteContent("AudioManager/AudioLibrary.asset.json", R"({"type": "AudioLibrary", "ChannelItems": [
            {"Id": "Default", "Tag": "Sfx"}, {"Id": "My Music", "Tag": "Music", "StartVolume": 0.5}]})");
        const auto settings = Asset::Create<AudioSettings>();
        settings->GlobalVolume = 0.8f;
        settings->PoolCount = 2;
        settings->Initialize();
        AudioManager::Initialize();
    }

    // The tests spell channels in another case than the library does ("DEFAULT" for "Default"), so
    // they also rely on lookup ignoring case.
    static Ref<AudioData> Sound(std::string_view channel = "DEFAULT")
    {
        const auto sound = Asset::Create<AudioData>();
        sound->AudioClips = {Resources::Require<AudioClip>("Sounds/Button")};
        sound->Channel.SetId(channel);
        return sound;
    }

    static AudioSource& SourceOf(Ref<AudioObject> player) { return *player->GetComponent<AudioSource>(); }
};

TEST_F(Sounds, ThePoolGrowsOnlyWhenEveryPlayerIsBusy)
{
    const auto shot = Sound();
    const auto first = shot->Play();
    const auto other = Sound()->Play();
    const auto added = shot->Play();
    EXPECT_EQ(other->Name(), "AudioObjectPool_01");
    EXPECT_EQ(added->Name(), "AudioObjectPool_added");

    // Stopping by sound stops the players that hold it and leaves the other sound alone. The next
    // Play then takes the first free player again.
    AudioManager::Stop(shot);
    EXPECT_FALSE(added->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_EQ(shot->Play(), first);
}

TEST_F(Sounds, NoSoundIsLouderThanItsChannel)
{
    const auto tune = Sound("my music");
    tune->VolumeMix = 0.5f;
    // Global 0.8 times channel 0.5 times mix 0.5 gives 0.2.
    EXPECT_FLOAT_EQ(SourceOf(tune->Play()).Volume(), 0.2f);
    tune->VolumeMix = 2;
    // The product would be 0.8 here, so the channel's own 0.5 caps it.
    EXPECT_FLOAT_EQ(SourceOf(tune->Play()).Volume(), 0.5f);
}

TEST_F(Sounds, MutingFollowsTheSoundThatAPlayerPlaysNow)
{
    // Leaves the first player with music behind it. The next sound reuses that player, and muting
    // music must not silence it.
    Sound("my music")->Play()->Stop();
    const AudioSource& shot = SourceOf(Sound()->Play());
    const AudioSource& tune = SourceOf(Sound("my music")->Play());

    AudioManager::MuteChannelsByTag(true, AudioChannelTags::Music);
    EXPECT_FALSE(shot.IsMuted());
    EXPECT_TRUE(tune.IsMuted());

    AudioManager::MuteAll(true);
    // Unmuting a tag does not override the mute of everything.
    AudioManager::MuteChannelsByTag(false, AudioChannelTags::Sfx);
    EXPECT_TRUE(shot.IsMuted());

    AudioManager::ToggleMuteAll();
    // Lifting the global mute also ends the earlier mute of the music tag.
    EXPECT_FALSE(tune.IsMuted());
}

TEST_F(Sounds, ClipsComeInOrderOrNeverTwiceRunning)
{
    const auto sound = Sound();
    sound->AudioClips = {Asset::Create<AudioClip>("A"), Asset::Create<AudioClip>("B"), Asset::Create<AudioClip>("C")};
    const auto draw = [&](int count) {
        // Starts the order afresh, so a draw begins with the first clip.
        sound->Init();
        std::string names;
        while (std::ssize(names) < count)
            names += sound->GetClip()->Name();
        return names;
    };
    EXPECT_EQ(draw(4), "ABCA");

    sound->ShuffleMode = AudioShuffleModes::RandomWithoutRepetitions;
    // Sixty independent picks from three clips would almost surely hold a repeat.
    EXPECT_THAT(draw(60), testing::Not(testing::ContainsRegex("AA|BB|CC")));
    EXPECT_EQ(Sound()->GetClip()->Name(), "Button");
}

TEST_F(Sounds, AMissingSoundOrChannelIsAnError)
{
    // Gives the player an earlier sound, which the null one must not set playing again.
    Sound()->Play()->Stop();
    ExpectLog("[AudioManager] Trying to assign null AudioData to AudioObjectPool_00 AudioObject");
    EXPECT_FALSE(AudioManager::Play({})->IsPlaying());

    ExpectLog("[AudioManager] Cant find channel name NOWHERE");
    EXPECT_TRUE(Sound("nowhere")->Play()->IsPlaying());

    // Back onto a channel that exists, or leaving it at the end would be a second error.
    RunSeconds(1);
    Sound()->Play();
}

} // namespace
