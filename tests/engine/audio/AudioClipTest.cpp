/*
 * Exercises audio clips that come from WAV bytes, from files, from a registry keyed by name and
 * from the synthesiser. A small writer turns its fields into a format chunk and a payload, then
 * wraps them in a RIFF container; tests alter the fields or the chunk list before asking for the
 * bytes. Good input is checked through the samples read back, and bad input through a null clip
 * plus one logged error that carries the reason. The synthesis tests compare frames with values
 * worked out by hand at 8 kHz.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Resources.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

namespace {

// Builds WAV files byte by byte, so each test can break exactly one thing.
struct Wav {
  // Sample format: the tests use 1 with 16-bit integer payloads and 3 with 32-bit float payloads.
  // It has to agree with bits and with the helper that filled the payload.
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  std::string payload;  // the data chunk's bytes
  bool extensible = false;
  // The deltas are added to the correct header values, so zero gives a consistent file and
  // anything else makes just that field disagree.
  std::int64_t blockAlignDelta = 0;
  std::int64_t byteRateDelta = 0;
  std::int64_t riffSizeDelta = 0;

  // Appends the low byte first, so 0x1234 becomes 34 12. Bits above the lower sixteen are dropped.
  static void Put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
  }
  static void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
  }
  // The id must be exactly four characters, because nothing here pads or cuts it.
  static std::string Chunk(const std::string& id, const std::string& body) {
    std::string s = id;
    Put32(s, static_cast<std::uint32_t>(body.size()));
    s += body;
    // Chunks start on even offsets. A 3-byte body is followed by one pad byte, but its size field
    // still says 3.
    if (body.size() % 2) s += '\0';
    return s;
  }
  // Gives 16 bytes in the plain form and 40 in the extensible one, where the real tag moves into
  // the extension.
  std::string Format() const {
    std::string f;
    Put16(f, extensible ? 0xFFFE : tag);
    Put16(f, channels);
    Put32(f, rate);
    // Mono 16-bit gives 1 * 16 / 8 = 2 bytes a frame, and stereo float gives 8. The byte rate is
    // computed from the altered alignment, so a changed alignment does not also upset the byte
    // rate.
    auto align = static_cast<std::uint32_t>(channels * bits / 8 + blockAlignDelta);
    Put32(f, static_cast<std::uint32_t>(rate * align + byteRateDelta));
    Put16(f, align);
    Put16(f, bits);
    if (extensible) {
      // Counts the extension bytes that follow: 2 + 4 + 2 + 14 = 22.
      Put16(f, 22);
      Put16(f, bits);
      Put32(f, 3);  // channel mask
      Put16(f, tag);
      // The explicit length is needed because the literal contains zero bytes; without it the
      // string would end at the first one.
      f += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return f;
  }
  std::string Bytes(const std::string& chunks) const {
    std::string s = "RIFF";
    // The RIFF size covers the four bytes of "WAVE" and the chunks, but not the eight bytes before
    // them.
    Put32(s, static_cast<std::uint32_t>(4 + chunks.size() + riffSizeDelta));
    return s + "WAVE" + chunks;
  }
  // The LIST chunk between format and data makes the reader step over a chunk it has no use for.
  std::string Bytes() const { return Bytes(Chunk("fmt ", Format()) + Chunk("LIST", "info") + Chunk("data", payload)); }

  void Pcm(std::initializer_list<int> values) {
    for (int v : values) Put16(payload, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  // Copies the bit pattern instead of converting the value, so a NaN reaches the file unchanged.
  void Floats(std::initializer_list<float> values) {
    for (float v : values) {
      std::uint32_t u;
      std::memcpy(&u, &v, 4);
      Put32(payload, u);
    }
  }
};

class AudioClipTest : public ::testing::Test {
 protected:
  duz::test::GameTestContext ctx;
};

TEST_F(AudioClipTest, ReadsPcmAndFloatWav) {
  Wav pcm;
  // Samples are divided by 32768: 16384 gives 0.5 and -32768 gives exactly -1, while 32767 stays
  // just below 1.
  pcm.Pcm({0, 16384, -32768, 32767});
  auto mono = AudioClip::FromWav("mono", pcm.Bytes());
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(mono->channels(), 1);
  EXPECT_EQ(mono->frequency(), 8000);
  EXPECT_EQ(mono->samples(), 4);
  EXPECT_FLOAT_EQ(mono->length(), 4.0f / 8000.0f);
  std::vector<float> got(4);
  ASSERT_TRUE(mono->GetData(got, 0));
  EXPECT_EQ(got, (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}));

  for (bool extensible : {false, true}) {
    Wav f;
    f.tag = 3;
    f.bits = 32;
    f.channels = 2;
    f.rate = 44100;
    f.extensible = extensible;
    // Six values over two channels make three frames. The offset passed to GetData counts frames,
    // so offset 2 reads the fifth and sixth values.
    f.Floats({0.25f, -0.25f, 1.0f, -0.5f, 0.125f, 0.0f});
    auto stereo = AudioClip::FromWav("stereo", f.Bytes());
    ASSERT_NE(stereo, nullptr) << "extensible " << extensible;
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frequency(), 44100);
    EXPECT_EQ(stereo->samples(), 3);
    std::vector<float> last(2);
    ASSERT_TRUE(stereo->GetData(last, 2));
    EXPECT_EQ(last, (std::vector<float>{0.125f, 0.0f}));
  }
  EXPECT_TRUE(ctx.log().entries().empty());
}

// Each case must give a null clip and exactly one error line holding its reason. The log is
// cleared before every load so that earlier cases cannot satisfy the check.
TEST_F(AudioClipTest, RefusesMalformedWavWithALogLine) {
  auto base = [] {
    Wav w;
    w.Pcm({1, 2, 3, 4});
    return w;
  };
  struct Case {
    const char* reason;
    std::string bytes;
  };
  std::vector<Case> cases;
  // The good file with one field changed.
  auto changed = [&](const char* reason, auto change) {
    Wav w = base();
    change(w);
    cases.push_back({reason, w.Bytes()});
  };
  // The good header followed by other chunks.
  const std::string fmt = Wav::Chunk("fmt ", base().Format());
  auto chunks = [&](const char* reason, const std::string& body) { cases.push_back({reason, base().Bytes(body)}); };

  std::string good = base().Bytes();
  cases.push_back({"not a RIFF WAVE file", "RIFX" + good.substr(4)});
  // Ten bytes end in the middle of the "WAVE" tag, which occupies bytes 8 to 11.
  cases.push_back({"not a RIFF WAVE file", good.substr(0, 10)});
  cases.push_back({"does not fit", good.substr(0, good.size() - 2)});  // cut short
  changed("does not fit", [](Wav& w) { w.riffSizeDelta = 2; });
  std::string overlong = Wav::Chunk("data", "abcd");
  // Index 4 is the lowest byte of the size field, right after the four-character id. The other
  // size bytes are zero, so the field now reads 100.
  overlong[4] = 100;  // says 100 bytes, holds 4
  chunks("runs past the end", fmt + overlong);
  chunks("truncated chunk header", fmt + "dat");
  chunks("data chunk before the format chunk", Wav::Chunk("data", "abcd") + fmt);
  chunks("second format chunk", fmt + fmt + Wav::Chunk("data", "ab"));
  chunks("second data chunk", fmt + Wav::Chunk("data", "ab") + Wav::Chunk("data", "ab"));
  chunks("no data chunk", fmt);
  chunks("no format chunk", Wav::Chunk("LIST", "info"));
  // The first 14 bytes leave out the bits-per-sample field, which takes bytes 14 and 15.
  chunks("format chunk too short", Wav::Chunk("fmt ", base().Format().substr(0, 14)));
  changed("8 bits per sample", [](Wav& w) { w.bits = 8; });
  changed("unsupported sample format 2", [](Wav& w) { w.tag = 2; });
  changed("3 channels", [](Wav& w) {
    w.channels = 3;
    w.payload += "xy";
  });
  changed("sample rate 0", [](Wav& w) { w.rate = 0; });
  // Alignment becomes 4 where 16-bit mono needs 2. The byte rate follows it to 32000, leaving the
  // alignment as the mismatch.
  changed("block alignment", [](Wav& w) { w.blockAlignDelta = 2; });
  changed("byte rate", [](Wav& w) { w.byteRateDelta = 1; });
  changed("whole number of sample frames", [](Wav& w) {
    w.channels = 2;
    w.payload += "xy";  // 5 samples: two and a half frames
  });
  changed("non-finite", [](Wav& w) {
    w.tag = 3;
    w.bits = 32;
    // The integer samples must go first, or their bytes would be read as floats ahead of the two
    // added here.
    w.payload.clear();
    w.Floats({0.5f, std::numeric_limits<float>::quiet_NaN()});
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ctx.log().Clear();
    EXPECT_EQ(AudioClip::FromWav("broken", c.bytes), nullptr);
    ASSERT_EQ(ctx.log().entries().size(), 1u);
    EXPECT_EQ(ctx.log().entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(ctx.log().Has("Audio clip 'broken' not loaded", true));
    EXPECT_TRUE(ctx.log().Has(c.reason, true)) << ctx.log().entries()[0].message;
  }
}

TEST_F(AudioClipTest, LoadsWavFilesAndRegisteredClipsByName) {
  Wav w;
  w.Pcm({16384, -16384});
  std::string path = ctx.TempDir() + "/beep.wav";
  std::ofstream(path, std::ios::binary) << w.Bytes();
  auto fromFile = AudioClip::LoadWavFile("beep", path);
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->samples(), 2);
  EXPECT_EQ(AudioClip::LoadWavFile("gone", ctx.TempDir() + "/gone.wav"), nullptr);
  EXPECT_TRUE(ctx.log().Has("cannot open", true));

  // Counts factory runs. Two lookups give the same pointer with one run, so the clip is made once
  // and kept.
  int made = 0;
  AudioClip::Register("test/tone", [&made] {
    ++made;
    return AudioSynth::Tone("tone", Waveform::Sine, 440.0f, 0.5f);
  });
  AudioClip* tone = AudioClip::Find("test/tone");
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(AudioClip::Find("test/tone"), tone);
  EXPECT_EQ(made, 1);
  // Half a second gives 22050 frames, so a tone made without a rate runs at 44100 Hz.
  EXPECT_EQ(tone->samples(), 22050);
  EXPECT_EQ(AudioClip::Find("test/none"), nullptr);
}

TEST_F(AudioClipTest, SetDataLeavesDataAlreadyHandedOutAlone) {
  auto clip = AudioClip::Create("blank", 4, 2, 8000);
  ASSERT_NE(clip, nullptr);
  auto before = clip->data();
  std::vector<float> two = {0.5f, -0.5f};
  // Offsets count frames: two floats fill one stereo frame, so offset 3 writes samples 6 and 7,
  // the last ones. Offset 4 is past the end, and ten floats are five frames for a clip of four.
  EXPECT_TRUE(clip->SetData(two, 3));
  EXPECT_FALSE(clip->SetData(two, 4));
  EXPECT_FALSE(clip->SetData(std::vector<float>(10), 0));
  std::vector<float> got(2);
  ASSERT_TRUE(clip->GetData(got, 3));
  EXPECT_EQ(got, two);
  // The data taken before the write still holds the old zero at sample 6, so a holder of it never
  // sees samples change underneath.
  EXPECT_EQ(before->data[6], 0.0f);
  EXPECT_EQ(AudioClip::Create("bad", 4, 3, 8000), nullptr);
}

TEST_F(AudioClipTest, SynthesisesWaveformsUnderAnEnvelope) {
  struct Case {
    Waveform wave;
    std::vector<float> firstQuarter;  // values at 0, 1/8 and 2/8 of a cycle
  };
  for (const Case& c : {Case{Waveform::Sine, {0.0f, std::sqrt(0.5f), 1.0f}}, Case{Waveform::Square, {1, 1, 1}},
                        Case{Waveform::Triangle, {0.0f, 0.5f, 1.0f}}, Case{Waveform::Saw, {0.0f, 0.25f, 0.5f}}}) {
    // 1 kHz at 8 kHz: eight frames a cycle.
    auto clip = AudioSynth::Tone("t", c.wave, 1000.0f, 0.01f, 0.5f, AdsrEnvelope::Flat(), 8000);
    ASSERT_EQ(clip->samples(), 80);
    std::vector<float> got(80);
    clip->GetData(got, 0);
    // Frames 0, 1 and 2 lie at 0, 1/8 and 1/4 of a cycle. At volume 0.5 the sine's frame 1 is 0.5
    // * 0.7071 = 0.3536.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[static_cast<std::size_t>(i)], 0.5f * c.firstQuarter[i], 1e-5);
    EXPECT_NEAR(got[8], got[0], 1e-5);  // periodic
    // Frame 6 is three quarters through the cycle, where each of these waves has the opposite
    // value to frame 2.
    EXPECT_NEAR(got[6], -got[2], 1e-5);
  }

  // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s, on a note of 1 s. At 0.15 s the
  // decay is halfway from 1 to 0.5, giving 0.75. The release starts at 0.8 s, so 0.9 s is halfway
  // from 0.5 down to 0.
  AdsrEnvelope env{0.1f, 0.1f, 0.5f, 0.2f};
  EXPECT_FLOAT_EQ(env.At(0.05f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(env.At(0.15f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(env.At(0.5f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(env.At(0.9f, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(env.At(1.0f, 1.0f), 0.0f);

  // The volume is shared between the notes, 0.4 each. Over eight frames the lower note is ++++----
  // and the higher ++--++--, so they add up to 0.8, cancel in the middle four frames and end at
  // -0.8.
  auto chord = AudioSynth::Chord("c", Waveform::Square, {1000.0f, 2000.0f}, 0.01f, 0.8f, AdsrEnvelope::Flat(), 8000);
  std::vector<float> got(8);
  chord->GetData(got, 0);
  EXPECT_EQ(got, (std::vector<float>{0.8f, 0.8f, 0.0f, 0.0f, 0.0f, 0.0f, -0.8f, -0.8f}));
  EXPECT_EQ(AudioSynth::Chord("none", Waveform::Sine, {}, 1.0f), nullptr);

  // The same seed, 7, repeats the samples exactly, and seed 8 gives others.
  auto a = AudioSynth::Noise("a", 0.01f, 0.5f, AdsrEnvelope::Flat(), 7, 8000);
  auto b = AudioSynth::Noise("b", 0.01f, 0.5f, AdsrEnvelope::Flat(), 7, 8000);
  auto c = AudioSynth::Noise("c", 0.01f, 0.5f, AdsrEnvelope::Flat(), 8, 8000);
  EXPECT_EQ(a->data()->data, b->data()->data);
  EXPECT_NE(a->data()->data, c->data()->data);
  float peak = 0.0f;
  for (float v : a->data()->data) peak = std::max(peak, std::fabs(v));
  EXPECT_LE(peak, 0.5f);
  EXPECT_GT(peak, 0.3f);
}

}  // namespace
