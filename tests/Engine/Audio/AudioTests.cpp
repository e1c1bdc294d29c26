/*
 * Checks sound from the bytes of a WAV file to the mixed output. The first tests build files in
 * memory, whole or damaged in a chosen way, and compare the decoded samples, warnings and errors.
 * The AudioSource tests need no sound card and measure when a one-second tone ends. The Mix tests
 * render the mixer into memory frame by frame, then judge what is heard by its peak and its pitch,
 * so their sources must be spawned while the fixture's device exists.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Backend/SoundDevice.h"
#include "support/Test.h"

#include <cstdlib>

using namespace std::string_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

namespace {

// Writes the low count bytes of number with the least significant first, as RIFF stores them:
// Bytes(8000, 2) gives 0x40, 0x1F. A count above the size of std::size_t would shift too far.
std::string Bytes(std::size_t number, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

// The size leaves out the header and the padding. A body of odd length gets one zero byte after
// it, so "odd" is stored with size 3 and takes 8 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& name, const std::string& body)
{
    return name + Bytes(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

struct WavFile {
    int encoding = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. This is two
    // silent samples of 16 bits.
    std::string data = "\0\0\0\0"s;
    std::string extension;

    std::string Encode() const
    {
        const int frameBytes = channels * bits / 8;
        const std::string format = Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(rate, 4) +
                                   Bytes(rate * frameBytes, 4) + Bytes(frameBytes, 2) + Bytes(bits, 2) + extension;
        // The odd LIST chunk comes first, so a reader has to skip an unknown chunk and its padding
        // to reach the format. The default file is 60 bytes long.
        return Chunk("RIFF", "WAVE" + Chunk("LIST", "odd") + Chunk("fmt ", format) + Chunk("data", data));
    }
};

/// One second of 440 Hz.
Ref<AudioSource> PlayTone()
{
    return Spawn(R"({"components": {"AudioSource": {"clip": "Sounds/Tone440"}}})")->GetComponent<AudioSource>();
}

float SecondsUntilItEnds(AudioSource& source)
{
    // The unscaled clock still runs when the time scale is 0. The result is only as fine as one
    // frame.
    const double start = Time::UnscaledNow();
    RunUntil([&] { return !source.IsPlaying(); });
    return static_cast<float>(Time::UnscaledNow() - start);
}

class Mix : public testing::Test {
protected:
    struct Heard {
        float peak = 0;
        float hertz = 0;
    };

    /// Runs the game and the mixer side by side. A change fades in over the first frame, and the mixer's
    /// limiter delays that by a millisecond, so both are left out.
    Heard Listen(float seconds = 0.1f)
    {
        Heard heard;
        std::vector<float> samples(SoundDevice::MemorySampleRate / 60);
        float previous = 0;
        // Runs one frame more than the time asked for, because frame 0 is rendered but not
        // measured: 0.1 s takes 7 frames. The samples per frame assume 60 frames a second.
        for (int frame = 0; frame <= Math::RoundToInt(seconds / FrameTime); ++frame) {
            RunFrames();
            _device.Render(samples);
            const std::size_t skipped = frame == 0 ? samples.size() : frame == 1 ? LimiterDelay : 0;
            for (const float sample : std::span(samples).subspan(skipped)) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                // Counts each rise through zero as one cycle and divides by the time. Over 0.25 s
                // a tone of 440 Hz rises 110 times, each adding 4, so a tolerance of 5 forgives
                // one miscounted cycle.
                heard.hertz += (std::exchange(previous, sample) < 0 && sample >= 0) / seconds;
            }
        }
        return heard;
    }

    static constexpr float Silence = 0.005f;

private:
    static constexpr std::size_t LimiterDelay = SoundDevice::MemorySampleRate / 1000 + 1;

    SoundDevice _device{SoundDevice::Output::Memory};
};

} // namespace

TEST(Waveform, ReadsEveryUncompressedKindOfWav)
{
    // The extension is its own length, 22, followed by 6 + 16 bytes. With the 16 bytes of the
    // plain format that makes the 40 an extensible one needs.
    const std::string extensible =
        Bytes(22, 2) + std::string(6, '\0') + "\1\0\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71"s;
    for (const WavFile& file : {
             // The cases hold the same two values, half of full scale up and down. Eight-bit
             // samples are unsigned around 128, so 0xC0 is (192 - 128) * 256 = 16384.
             WavFile{.bits = 8, .data = "\xC0\x40"},
             {.channels = 2, .data = "\0\x40\0\xC0"s},
             {.bits = 24, .data = "\1\0\x40\1\0\xC0"s},
             {.bits = 32, .data = "\1\1\0\x40\1\1\0\xC0"s},
             {.encoding = 3, .bits = 32, .data = "\0\0\0\x3F\0\0\0\xBF"s},
             {.encoding = 3, .bits = 64, .data = "\0\0\0\0\0\0\xE0\x3F\0\0\0\0\0\0\xE0\xBF"s},
             {.encoding = 0xFFFE, .data = "\0\x40\0\xC0"s, .extension = extensible},
         }) {
        std::vector<std::string> warnings;
        const Waveform waveform = Waveform::FromWav(file.Encode(), &warnings);
        EXPECT_THAT(waveform.samples, ElementsAreArray({16384, -16384})) << file.bits << " bits";
        EXPECT_FLOAT_EQ(waveform.Length(), 2.0f / 8000 / file.channels);
        EXPECT_THAT(warnings, testing::IsEmpty());
    }
}

// A writer that streams cannot go back to the sizes that it wrote first, and one that is stopped leaves the file
// shorter than they say; a sound of no samples is how a modder mutes one.
TEST(Waveform, PlaysWhatAFileHoldsWhereItsSizesSayMoreAndSaysSo)
{
    const std::string sound = WavFile{}.Encode();
    const std::size_t data = sound.find("data") + 4;
    // Overwrites just the two size fields, at offset 4 and right after "data", so the file keeps
    // its true length whatever it claims.
    const auto withSizes = [&](std::uint32_t riff, std::uint32_t chunk) {
        return sound.substr(0, 4) + Bytes(riff, 4) + sound.substr(8, data - 8) + Bytes(chunk, 4) +
               sound.substr(data + 4);
    };
    struct Case {
        std::string bytes;
        std::size_t samples;
        std::string warning;
    };
    // A half sample at the end is dropped: 3 bytes give 1 sample. A data size of 0 counts as
    // unknown if bytes follow, but a truly empty chunk becomes one silent sample without a
    // warning. In the last case the padding byte must not be played as a second sample.
    for (const auto& [bytes, samples, warning] : {
             Case{sound.substr(0, sound.size() - 1), 1, R"(its "data" chunk claims 4 bytes, and the file holds 3)"},
             {withSizes(0xFFFFFFFF, 0xFFFFFFFF), 2,
              R"(its "data" chunk claims 4294967295 bytes, and the file holds 4)"},
             {withSizes(0, 0), 2, R"(its "data" chunk claims 0 bytes, and the file holds 4)"},
             {withSizes(sound.size() - 8, 1004), 2, R"(its "data" chunk claims 1004 bytes, and the file holds 4)"},
             {withSizes(100, 4), 2, "its RIFF header says that it holds 108 bytes, and the file holds 60"},
             {sound + "TAG", 2, "its RIFF header says that it holds 60 bytes, and the file holds 63"},
             {WavFile{.data = ""}.Encode(), 1, ""},
             {WavFile{.bits = 8, .data = "\x80"}.Encode(), 1, ""},
         }) {
        std::vector<std::string> warnings;
        const Waveform waveform = Waveform::FromWav(bytes, &warnings);
        EXPECT_THAT(waveform.samples, ElementsAreArray(std::vector<int>(samples, 0))) << warning;
        EXPECT_THAT(warnings, AllOf(SizeIs(warning.empty() ? 0 : 1), Each(HasSubstr(warning))));
    }
}

TEST(AudioClip, ADamagedFileIsAnErrorThatNamesIt)
{
    const std::string whole = WavFile{}.Encode();
    // Eight bytes of chunk header and 16 of format, to be recombined into faulty files below.
    const std::string format = whole.substr(whole.find("fmt "), 24);
    const std::string data = whole.substr(whole.find("data"));
    const auto wav = [](const std::string& chunks) { return Chunk("RIFF", "WAVE" + chunks); };
    const std::pair<std::string, std::string> cases[] = {
        {"Not a sound at all", "this is not a WAV file"},
        {"RF64" + whole.substr(4), "it is a WAV file of the 64-bit kind"},
        {"RIFX" + whole.substr(4), "its numbers are stored big end first"},
        {whole.substr(0, whole.find("data") + 6), "the file is cut short"},
        {whole.substr(0, whole.find("fmt ") + 12), R"(the file is cut short: its "fmt " chunk claims 16 bytes, and 4)"},
        {whole.substr(0, whole.find("data")), "there is no \"data\" chunk"},
        {wav(data), "there is no \"fmt \" chunk"},
        {wav(format + "LIST\3\0\0\0odd"s + data),
         R"(its "LIST" chunk holds an odd 3 bytes, and lacks the byte of padding)"},
        {wav(Chunk("fmt ", format.substr(8, 14)) + data),
         R"(its "fmt " chunk holds 14 bytes, and one of uncompressed)"},
        {WavFile{.encoding = 0xFFFE}.Encode(),
         R"(its "fmt " chunk holds 16 bytes, and one of an extensible format needs 40)"},
        {WavFile{.encoding = 0xFFFE, .extension = Bytes(22, 2) + std::string(22, '\0')}.Encode(), "compressed sound"},
        {WavFile{.encoding = 2}.Encode(), "compressed sound"},
        {WavFile{.channels = 0}.Encode(), "it has 0 channels"},
        {WavFile{.rate = 0}.Encode(), "a rate of 0"},
        {WavFile{.bits = 0}.Encode(), "samples of 0 bits"},
        {WavFile{.bits = 8, .data = std::string(Waveform::MostSamples + 1, '\x80')}.Encode(),
         fmt::format("it holds {} samples, 8389 s of sound", Waveform::MostSamples + 1)},
    };
    for (const auto& [bytes, problem] : cases) {
        WriteContent("Bad.wav", bytes);
        EXPECT_THAT([] { Resources::Require<AudioClip>("Bad"); },
                    ThrowsMessage<ContentError>(HasSubstr("Bad.wav: " + problem)));
    }
    // Cut anywhere, a file is refused or plays with a warning, never as if it were whole.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::vector<std::string> warnings;
        // Either outcome passes, an exception or exactly one warning; a cut that loads without a
        // warning fails.
        try {
            Waveform::FromWav(whole.substr(0, size), &warnings);
            EXPECT_THAT(warnings, SizeIs(1)) << size;
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(AudioClip, AWarningAboutAFileThatStillPlaysNamesIt)
{
    const std::string whole = WavFile{}.Encode();
    WriteContent("Streamed.wav", whole.substr(0, whole.size() - 2));
    ExpectLog(R"(Streamed.wav: its "data" chunk claims 4 bytes, and the file holds 2: it plays those, 0.000 s)",
              LogType::Warning);
    EXPECT_EQ(Resources::Require<AudioClip>("Streamed")->GetWaveform().samples.size(), 1u);
}

TEST(AudioSource, EndsOnTimeWithNoSoundCardWhateverTheTimeScale)
{
    // The variable must be set before the device is made.
    setenv("ALSOFT_DRIVERS", "wave", 1); // Given no file to write to, this driver opens no device.
    ExpectLog("the game runs silent", LogType::Warning);
    const SoundDevice device;
    Time::SetScale(0);

    const Ref<AudioSource> source = PlayTone();
    // A negative pitch still plays to an end, at the speed of its size: -0.5 takes 2 s.
    for (const auto& [pitch, seconds] : {std::pair(1.0f, 1.0f), {2, 0.5f}, {-0.5f, 2}}) {
        source->SetPitch(pitch);
        source->Play();
        RunFrames();
        EXPECT_NEAR(SecondsUntilItEnds(*source), seconds + FrameTime / 2, FrameTime) << pitch;
    }
}

TEST(AudioSource, GoesOnFromAPauseAndStartsAfreshAfterAnythingElse)
{
    struct Case {
        void (*interrupt)(AudioSource&);
        float secondsLeft;
    };
    const Ref<AudioSource> source = PlayTone();
    // After 0.6 s of a one-second tone, just a plain pause leaves 0.4 s to play. Setting the clip
    // again, even the same one, forgets the paused place.
    for (const auto [interrupt, secondsLeft] : {
             Case{[](AudioSource& it) { it.Pause(); }, 0.4f},
             {[](AudioSource& it) { it.Stop(); }, 1},
             {[](AudioSource& it) { it.Pause(), it.SetClip(it.Clip()); }, 1},
             {[](AudioSource& it) { it.SetEnabled(false); }, 1},
         }) {
        source->Play();
        RunSeconds(0.6f);
        interrupt(*source);
        EXPECT_FALSE(source->IsPlaying());
        // Longer than the whole tone, so a source whose position kept moving while interrupted
        // would be found out.
        RunSeconds(2);
        source->SetEnabled(true);
        source->Play();
        EXPECT_NEAR(SecondsUntilItEnds(*source), secondsLeft, 3 * FrameTime);
    }
}

TEST_F(Mix, APitchOfOneAndAHalfRaisesAToneByHalf)
{
    const Ref<AudioSource> source = PlayTone();
    EXPECT_NEAR(Listen(0.25f).hertz, 440, 5);
    source->SetPitch(1.5f);
    EXPECT_NEAR(Listen(0.25f).hertz, 660, 5);
}

TEST_F(Mix, FollowsVolumeAndMute)
{
    const Ref<AudioSource> source = PlayTone();
    const float full = Listen().peak;
    EXPECT_GT(full, 0.5f);

    source->SetVolume(0.25f);
    EXPECT_NEAR(Listen().peak, full / 4, 0.01f);

    source->SetMuted(true);
    EXPECT_LT(Listen().peak, Silence);
    EXPECT_TRUE(source->IsPlaying());

    source->SetMuted(false);
    source->SetVolume(7);
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_NEAR(Listen().peak, full, 0.01f);
}

TEST_F(Mix, APausedSoundIsSilentAndThenPlaysOnlyItsRest)
{
    const Ref<AudioSource> source = PlayTone();
    Listen(0.5f);
    source->Pause();
    EXPECT_LT(Listen(1).peak, Silence);

    source->Play();
    // The device has rendered 31 frames of sound before the pause, then renders 25 and 7 after it:
    // 63 / 60 = 1.05 s, just past the tone's end.
    EXPECT_NEAR(Listen(0.4f).hertz, 440, 5);
    Listen(0.1f);
    EXPECT_LT(Listen().peak, Silence);
}

TEST_F(Mix, ALoopIsHeardUntilItsSourceIsDestroyed)
{
    const Ref<AudioSource> source = PlayTone();
    source->SetLoop(true);
    Listen(2.2f);
    EXPECT_NEAR(Listen(0.25f).hertz, 440, 5);

    Destroy(source->GetSceneObject());
    RunFrames();
    EXPECT_LT(Listen().peak, Silence);
}

TEST_F(Mix, AFileOfNoSamplesPlaysAsSilenceAndEnds)
{
    WriteContent("Muted.wav", WavFile{.data = ""}.Encode());
    const Ref<AudioSource> source =
        Spawn(R"({"components": {"AudioSource": {"clip": "Muted"}}})")->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(Listen().peak, Silence);
    EXPECT_FALSE(source->IsPlaying());

    PlayTone();
    EXPECT_NEAR(Listen(0.25f).hertz, 440, 5);
}

TEST_F(Mix, MoreSoundsThanVoicesDoNotClipAndGiveTheirVoicesBack)
{
    // Five more sounds start than there are voices. The later tone is heard only if the finished
    // ones have released theirs.
    for (int i = 0; i < SoundDevice::VoiceCount + 5; ++i)
        PlayTone();
    EXPECT_LE(Listen(1.2f).peak, 1.001f);
    EXPECT_LT(Listen().peak, Silence);

    PlayTone();
    EXPECT_NEAR(Listen(0.25f).hertz, 440, 5);
}
