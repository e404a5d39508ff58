/*
 * Checks clip decoding, mixer gains and audio sources without any sound device. WAV files are
 * built byte by byte in memory, so the reader can be tested on formats and on damaged input. For
 * playback, sources send their clips to a backend that only records, and the tests read its
 * history, stopped voices and volumes. The volume of a voice combines the source's own volume with
 * the gain of its mixer group. Time moves only through Frames, so voices end at known moments.
 */
#include "engine/Audio/AudioSource.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// WAV stores numbers with the low byte first. Shifting, instead of copying memory, gives that
// order on any host.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
}

// A WAV file of the given format with `frames` frames of a fixed pattern.
std::vector<uint8_t> Wav(uint16_t format, uint16_t bits, uint16_t channels, uint32_t rate, uint32_t frames) {
    std::vector<uint8_t> data;
    for (uint32_t i = 0; i < frames * channels; ++i) {
        // The patterns all stand for half of full scale, so one expected value fits them all: 0.5
        // as float, 192 in unsigned 8 bits (64 of 128 above the middle), 16384 of 32768 in 16
        // bits. The 24-bit form is the same number with a zero low byte in front.
        if (format == 3) {
            float f = 0.5f;
            uint32_t u;
            std::memcpy(&u, &f, 4);
            Put32(data, u);
        } else if (bits == 8) {
            data.push_back(192);
        } else if (bits == 16) {
            Put16(data, 16384);
        } else {
            data.push_back(0);
            Put16(data, 16384);
        }
    }
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: the header has 44, so 36 plus the samples
    // remain.
    Put32(b, static_cast<uint32_t>(36 + data.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    // Bytes per second, then bytes per frame: 8000 Hz mono at 16 bits gives 16000 and 2.
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, bits);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Silent mono at 1000 Hz, so one sample is one millisecond: 0.5 s makes 500 samples.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<AudioClip>(name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0));
}

TEST(AudioClipTest, ReadsWavFormatsToSixteenBits) {
    struct Case {
        uint16_t format, bits, channels;
    };
    for (Case c : {Case{1, 16, 1}, Case{1, 8, 2}, Case{1, 24, 1}, Case{3, 32, 2}}) {
        std::string error;
        auto clip = AudioClip::FromWavBytes(Wav(c.format, c.bits, c.channels, 8000, 4000), "hit", &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Channels(), c.channels);
        // Frames count one sample per channel together, so stereo clips also report 4000, or 0.5 s
        // at 8000 Hz.
        EXPECT_EQ(clip->Frames(), 4000);
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
        // The tolerance leaves room for rounding: half of 32767 is 16383.5.
        EXPECT_NEAR(clip->Samples()[0], 16384, 2) << c.bits;
    }
}

TEST(AudioClipTest, BadFilesAreRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(AudioClip::FromWavBytes({'R', 'I', 'F', 'F'}, "short", &error));
    EXPECT_THAT(error, HasSubstr("short: not a RIFF/WAVE"));
    EXPECT_FALSE(AudioClip::FromWavBytes(Wav(2, 4, 1, 8000, 10), "adpcm", &error));
    EXPECT_THAT(error, HasSubstr("unsupported sample format"));
    auto noData = Wav(1, 16, 1, 8000, 0);
    // Keeps the 12-byte RIFF header and the 24-byte fmt chunk, and cuts off the 8-byte data
    // header.
    noData.resize(36);
    EXPECT_FALSE(AudioClip::FromWavBytes(noData, "nodata", &error));
    EXPECT_THAT(error, HasSubstr("no data chunk"));
    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/clip.wav", &error));
    EXPECT_THAT(error, HasSubstr("/nonexistent/clip.wav: cannot be read"));
}

TEST(AudioClipTest, LoadsAFile) {
    auto path = std::filesystem::temp_directory_path() / "vastrel-audio-test-coin.wav";
    auto bytes = Wav(1, 16, 1, 22050, 2205);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // LoadWav opens the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto clip = AudioClip::LoadWav(path);
    // Removed before the assertions, since a failing ASSERT leaves the test at once and would
    // leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "vastrel-audio-test-coin");
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
}

TEST(AudioMixerTest, DecibelsAlongTheGroupTree) {
    AudioMixer mixer = AudioMixer::Default();
    EXPECT_FLOAT_EQ(mixer.Gain("Sfx"), 1);
    // Gain is 10^(dB / 20), so -6.0206 dB is one half.
    EXPECT_TRUE(mixer.SetFloat("SfxVolume", -6.0206f));
    EXPECT_NEAR(mixer.Gain("Sfx"), 0.5f, 1e-4);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80));
    // -80 dB counts as full silence; the formula alone would give 0.0001.
    EXPECT_EQ(mixer.Gain("Music"), 0);
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -80);
    EXPECT_FALSE(mixer.SetFloat("Loudness", 0));
    // A group the mixer does not know plays at full gain instead of going silent.
    EXPECT_FLOAT_EQ(mixer.Gain("Unknown"), 1);

    std::vector<std::string> errors;
    // The parent Sfx is not among the groups of this JSON, so no mixer is made. The error has to
    // name the file, the group and the field.
    auto bad = AudioMixer::FromJson(nlohmann::json::parse(R"({"groups": [{"name": "Ui", "parent": "Sfx"}],
                                                             "exposed": {"UiVolume": "Ui"}})"),
                                    "Mixer.json", errors);
    EXPECT_FALSE(bad);
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], HasSubstr("Mixer.json: group 'Ui', field 'parent'"));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerLoop::Reset();
        clock = &PlayerLoop::UseManualClock();
        // Passing null leaves the recording backend in place. The recorder pointer is fetched
        // after this call so that it belongs to the current test.
        Audio::SetBackend(nullptr);
        Audio::SetMixer(AudioMixer::Default());
        recorder = Audio::Recorder();
        GameObject& go = GameObject::Create("[UI SOUNDS]");
        source = &go.AddComponent<AudioSource>();
        source->outputAudioMixerGroup = "Sfx";
    }
    void TearDown() override { PlayerLoop::Reset(); }
    void Frames(int n) { PlayerLoop::RunFrames(n, 0.25); }

    ManualClock* clock = nullptr;
    NullAudioBackend* recorder = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecorded) {
    auto hit = Clip("tool_brush_hit_1", 0.5f);
    source->PlayOneShot(hit);
    source->PlayOneShot(hit, 0.5f);
    ASSERT_THAT(recorder->ClipNames(), ElementsAre("tool_brush_hit_1", "tool_brush_hit_1"));
    const auto& second = recorder->History()[1];
    EXPECT_TRUE(second.settings.oneShot);
    EXPECT_EQ(second.settings.source, "[UI SOUNDS]");
    EXPECT_EQ(second.settings.group, "Sfx");
    EXPECT_FLOAT_EQ(second.settings.volume, 0.5f);
    EXPECT_TRUE(recorder->IsPlaying(recorder->History()[0].voice));
    // IsPlaying speaks only for the main voice started by Play; the two sounding one-shots do not
    // count.
    EXPECT_FALSE(source->IsPlaying());
    // Half a second has passed, the full length of the clip, so the voice has ended by itself.
    Frames(2);
    EXPECT_FALSE(recorder->IsPlaying(recorder->History()[0].voice));
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceAndLoopsUntilStopped) {
    source->clip = Clip("music_main", 1);
    source->loop = true;
    source->Play();
    int first = recorder->History().back().voice;
    source->Play();
    // A second Play replaces the main voice instead of overlapping it as one-shots do.
    EXPECT_THAT(recorder->Stopped(), ElementsAre(first));
    // Two seconds, twice the clip's length, so only looping can keep it playing.
    Frames(8);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MixerChangesReachPlayingVoices) {
    source->clip = Clip("music_main", 10);
    source->volume = 0.8f;
    source->Play();
    int voice = recorder->History().back().voice;
    EXPECT_FLOAT_EQ(recorder->VolumeOf(voice), 0.8f);
    Audio::Mixer().SetFloat("SfxVolume", -80);
    // The playing voice is checked after a frame has run; its volume is then 0.8 * 0 = 0.
    Frames(1);
    EXPECT_FLOAT_EQ(recorder->VolumeOf(voice), 0);
}

TEST_F(AudioSourceTest, DisablingStopsEveryVoiceAndPlayOnAwakeStartsOnEnable) {
    source->clip = Clip("music_main", 10);
    source->PlayOneShot(Clip("coin_pickup", 10));
    source->Play();
    source->GetGameObject().SetActive(false);
    // One one-shot and one main voice were sounding, and both are stopped.
    EXPECT_EQ(recorder->Stopped().size(), 2u);
    // An inactive source plays nothing.
    source->PlayOneShot(Clip("coin_pickup", 1));
    EXPECT_EQ(recorder->CountOf("coin_pickup"), 1);
    source->GetGameObject().SetActive(true);
    // No Play call is made here: enabling the object starts the clip a second time.
    EXPECT_EQ(recorder->CountOf("music_main"), 2);
}
}  // namespace
