/*
 * Turns haptic calls into records and tracks whether a constant vibration would still be running.
 * The play and stop methods fill a Record and pass it to Note, which stamps the frame and decides
 * whether the call takes effect. PlayConstant then stores an end time and the clock it belongs to,
 * and IsPlaying compares that end with the same clock when asked. Everything lives in one
 * process-wide state that outlasts an engine.
 */
#include "engine/platform/HapticPatterns.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::size_t kMaxRecords = 4096;

// Marks the engine a vibration was started under, so a later engine does not inherit it.
class HapticsSession final : public EngineModule {
 public:
  // Ids start at 1, which leaves 0 free to mean the wall clock in HapticsState.
  explicit HapticsSession(Engine&) : id_(++lastId_) {}
  std::uint64_t id() const { return id_; }

 private:
  static inline std::uint64_t lastId_ = 0;
  std::uint64_t id_;
};

struct HapticsState {
  std::vector<HapticPatterns::Record> records;
  bool enabled = true;
  bool supported = true;
  bool playing = false;
  std::uint64_t session = 0;  // 0: wall clock
  double endsAt = 0.0;
};

HapticsState& State() {
  static HapticsState state;
  return state;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// std::clamp would let NaN through, since its comparisons with NaN are false, so NaN is turned
// into 0 first.
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
float Seconds(float v) { return std::isnan(v) || v < 0.0f ? 0.0f : v; }

// Records the call; true when it should take effect.
bool Note(HapticPatterns::Record record) {
  HapticsState& s = State();
  record.frame = Time::frameCountIfRunning();
  record.skipped = !s.enabled || !s.supported;
  if (s.records.size() >= kMaxRecords) {
    // Dropping half at once keeps the costly shift rare: at 4096 records 2048 go, and the next
    // shift comes 2048 calls later.
    s.records.erase(s.records.begin(), s.records.begin() + static_cast<std::ptrdiff_t>(kMaxRecords / 2));
  }
  s.records.push_back(record);
  return !record.skipped;
}

void StopPlaying() { State().playing = false; }

}  // namespace

void HapticPatterns::PlayPreset(PresetType preset) {
  Record r;
  r.kind = Kind::Preset;
  r.preset = preset;
  Note(r);
}

void HapticPatterns::PlayConstant(float intensity, float sharpness, float duration) {
  Record r;
  r.kind = Kind::Constant;
  r.intensity = Unit(intensity);
  r.sharpness = Unit(sharpness);
  r.duration = Seconds(duration);
  // A skipped call leaves the playing state and end time as they were.
  if (!Note(r)) return;
  HapticsState& s = State();
  if (Engine* engine = Engine::currentOrNull()) {
    s.session = engine->Module<HapticsSession>().id();
    s.endsAt = engine->time().unscaledTime + r.duration;
  } else {
    s.session = 0;
    s.endsAt = WallSeconds() + r.duration;
  }
  // A new call replaces the previous vibration, so a duration of 0 ends one that was playing.
  s.playing = r.duration > 0.0f;
}

void HapticPatterns::PlayEmphasis(float amplitude, float frequency) {
  Record r;
  r.kind = Kind::Emphasis;
  r.intensity = Unit(amplitude);
  r.sharpness = Unit(frequency);
  Note(r);
}

void HapticPatterns::Stop() {
  Record r;
  r.kind = Kind::Stop;
  if (Note(r)) StopPlaying();
}

void HapticPatterns::StopAll() { Stop(); }

bool HapticPatterns::IsPlaying() {
  HapticsState& s = State();
  if (!s.playing) return false;
  double now = 0.0;
  if (s.session == 0) {
    now = WallSeconds();
  } else {
    Engine* engine = Engine::currentOrNull();
    const HapticsSession* session = engine ? engine->FindModule<HapticsSession>() : nullptr;
    // The end time was measured on another engine's clock, so comparing it with this one would
    // mean nothing; the vibration is over.
    if (!session || session->id() != s.session) {
      s.playing = false;
      return false;
    }
    now = engine->time().unscaledTime;
  }
  // No timer ends a vibration; the flag is cleared here, on the first query at or after the end
  // time.
  if (now >= s.endsAt) s.playing = false;
  return s.playing;
}

bool HapticPatterns::IsSupported() { return State().supported; }

void HapticPatterns::SetSupported(bool supported) {
  State().supported = supported;
  if (!supported) StopPlaying();
}

void HapticPatterns::SetHapticsEnabled(bool enabled) {
  State().enabled = enabled;
  if (!enabled) StopPlaying();
}

bool HapticPatterns::HapticsEnabled() { return State().enabled; }

const std::vector<HapticPatterns::Record>& HapticPatterns::Recorded() { return State().records; }

void HapticPatterns::ClearRecorded() { State().records.clear(); }

void HapticPatterns::ResetForTests() { State() = HapticsState{}; }

}  // namespace engine
