/*
 * Checks sounds and music that are synthesised in code, from their names to their samples. The
 * README's table, the generators and the files must agree on what exists; levels, ends, loop
 * seams, lengths and rough pitch are then measured on the samples. The tests that look clips up
 * call KitAudio::Register() first, while the seam test works on the generators' raw output. The
 * last test encodes a clip as WAV in memory and reads it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "content/kit/audio/KitAudio.h"
#include "content/kit/audio/MusicLoops.h"
#include "content/kit/audio/SoundEffects.h"
#include "content/kit/audio/WavWriter.h"
#include "engine/audio/WavReader.h"
#include "tests/support/GameTestContext.h"

using content::kit::KitAudio;
using duz::test::GameTestContext;

namespace {
std::set<std::string> ReadmeNames() {
  std::ifstream in(std::string(DUZ_CONTENT_DIR) + "/kit/README.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  // Reads from the audio heading to the end of the README, so a table of the same form further
  // down would count too. Without the heading, find() gives npos and substr() throws.
  std::string section = s.substr(s.find("## Audio:"));
  std::set<std::string> names;
  // Matches rows such as "| `coin` |" and takes the name. Only letters and underscores fit, so a
  // name with a digit would not be found; a heading row without backticks is passed over.
  std::regex row(R"(^\| `([A-Za-z_]+)` \|)", std::regex::multiline);
  for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

// Sign changes per second of one channel: a rough measure of how high a sound is.
float CrossingsPerSecond(const engine::AudioClip& clip) {
  const auto& d = clip.data()->data;
  int channels = clip.channels(), crossings = 0;
  // Stepping by the channel count follows the first channel only, from its second frame on. A pure
  // tone changes sign twice per cycle, so 3 kHz gives about 6000 crossings a second, inside the
  // whistle's 4500 to 7000.
  for (std::size_t i = static_cast<std::size_t>(channels); i < d.size(); i += static_cast<std::size_t>(channels)) {
    crossings += (d[i] >= 0.0f) != (d[i - static_cast<std::size_t>(channels)] >= 0.0f);
  }
  return static_cast<float>(crossings) / clip.length();
}

float Peak(const engine::AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.data()->data) peak = std::max(peak, std::abs(s));
  return peak;
}
}  // namespace

TEST(KitAudio, EveryListedClipLoadsFromTheBuildsFiles) {
  std::set<std::string> listed = ReadmeNames();
  std::set<std::string> made;
  for (const auto& n : content::kit::SoundEffects::Names()) made.insert(n);
  for (const auto& n : content::kit::MusicLoops::Names()) made.insert(n);
  // Comparing whole sets catches both a documented sound that nothing makes and a made sound that
  // is not documented.
  EXPECT_EQ(listed, made);

  KitAudio::Register();
  GameTestContext ctx;
  for (const std::string& name : KitAudio::ResourceNames()) {
    std::ifstream file(KitAudio::FilePath(name), std::ios::binary);
    EXPECT_TRUE(file.good()) << "the build wrote no file for " << name;
    engine::AudioClip* clip = engine::AudioClip::Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.02f) << name;
    // The loudest sample must be above half of full scale but no higher than 0.9, which leaves
    // some room below 1.0.
    EXPECT_GT(Peak(*clip), 0.5f) << name << " is too quiet";
    EXPECT_LE(Peak(*clip), 0.9f) << name << " clips";
  }
  // The short name and the name with its folder must lead to the same clip object.
  EXPECT_EQ(KitAudio::Sound("ButtonTap"), engine::AudioClip::Find("Sounds/ButtonTap"));
  EXPECT_EQ(KitAudio::Music("Menu")->channels(), 2);
  EXPECT_EQ(KitAudio::Sound("nothing"), nullptr);
}

TEST(KitAudio, SoundsStartAndEndSilentAndLoopsHaveNoSeam) {
  for (const std::string& name : content::kit::SoundEffects::Names()) {
    std::vector<float> s = content::kit::SoundEffects::Make(name);
    ASSERT_FALSE(s.empty()) << name;
    // A sound that begins or stops far from zero jumps against the silence around it, which is
    // heard as a click.
    EXPECT_LT(std::abs(s.front()), 0.05f) << name << " starts with a click";
    EXPECT_LT(std::abs(s.back()), 0.05f) << name << " ends with a click";
  }
  for (const std::string& name : content::kit::MusicLoops::Names()) {
    std::vector<float> m = content::kit::MusicLoops::Make(name);
    ASSERT_GT(m.size(), 4u);
    // The step from the last frame to the first is no bigger than the loop's ordinary steps.
    float largest = 0.0f;
    // The samples are interleaved stereo, so i - 2 is the same channel one frame earlier. With 8
    // samples, the seam check for channel 1 compares m[1] with m[7].
    for (std::size_t i = 2; i < m.size(); ++i) largest = std::max(largest, std::abs(m[i] - m[i - 2]));
    for (int c = 0; c < 2; ++c) EXPECT_LE(std::abs(m[static_cast<std::size_t>(c)] - m[m.size() - 2 + c]), largest) << name;
  }
}

TEST(KitAudio, SoundsHaveTheCharacterOfWhatTheyName) {
  KitAudio::Register();
  GameTestContext ctx;
  struct Case {
    const char* name;
    float minLength, maxLength;  // seconds
    float minCrossings, maxCrossings;  // per second
  };
  // The ranges are wide on purpose of use: they tell a thump from a shrill tone and leave a sound
  // room to be retuned.
  const Case cases[] = {
      {"whistle", 0.5f, 1.5f, 4500, 7000},   // a shrill tone near 3 kHz
      {"kick", 0.1f, 0.5f, 0, 900},          // a low thump
      {"tackle", 0.2f, 0.8f, 0, 1500},
      {"thud", 0.2f, 0.8f, 0, 900},
      {"crowd_cheer", 2.0f, 5.0f, 1000, 8000},
      {"crowd_groan", 1.5f, 4.0f, 200, 2500},  // darker than the cheer
      {"ButtonTap", 0.03f, 0.2f, 600, 4000},
      {"coin", 0.2f, 1.0f, 1500, 5000},
      {"win", 1.0f, 3.0f, 300, 4000},
      {"fail", 1.5f, 4.0f, 200, 3000},
  };
  for (const Case& c : cases) {
    engine::AudioClip* clip = KitAudio::Sound(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_GE(clip->length(), c.minLength) << c.name;
    EXPECT_LE(clip->length(), c.maxLength) << c.name;
    float z = CrossingsPerSecond(*clip);
    EXPECT_GE(z, c.minCrossings) << c.name;
    EXPECT_LE(z, c.maxCrossings) << c.name;
  }
  // The two ranges above overlap between 1000 and 2500, so they alone would let the groan be the
  // brighter one.
  EXPECT_GT(CrossingsPerSecond(*KitAudio::Sound("crowd_cheer")), CrossingsPerSecond(*KitAudio::Sound("crowd_groan")));
}

TEST(KitAudio, WrittenFilesReadBackAsTheSynthesisedClip) {
  auto made = KitAudio::Synthesise("Sounds/coin");
  ASSERT_TRUE(made);
  std::string bytes = content::kit::WavWriter::Encode(made->data()->data, made->channels(), made->frequency());
  engine::AudioClip::Samples read;
  std::string error;
  ASSERT_TRUE(engine::WavReader::Read(bytes, read, error)) << error;
  EXPECT_EQ(read.channels, 1);
  EXPECT_EQ(read.frequency, 44100);
  // The sizes must match before the loop, which indexes the synthesised samples by the length read
  // back.
  ASSERT_EQ(read.data.size(), made->data()->data.size());
  // The tolerance is two steps of a 16-bit sample, each 1/32768. Every 97th sample is compared.
  for (std::size_t i = 0; i < read.data.size(); i += 97) EXPECT_NEAR(read.data[i], made->data()->data[i], 1.0f / 16384);
  EXPECT_FALSE(KitAudio::Synthesise("Sounds/no_such_sound"));
  EXPECT_FALSE(KitAudio::Synthesise("coin"));  // names carry their folder
}
