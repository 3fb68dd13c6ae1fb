/*
 * Keeps the level names, current level and sample count in a per-engine module. Setters bring
 * their input into range first; SetQualityLevel and SetAntiAliasing raise `changed` last, so
 * listeners read the new values.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct Quality : EngineModule {
  explicit Quality(Engine&) {}
  std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 3;
  bool expensive = true;
  int samples = 4;  // edges are smooth unless the game lowers it
  Event<> changed;
};
Quality& Q() { return Engine::current().Module<Quality>(); }
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return Q().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
  if (names.empty()) return;
  Quality& q = Q();
  q.names = std::move(names);
  // A shorter list can leave the level past its end: level 3 with two names becomes 1.
  q.level = std::clamp(q.level, 0, static_cast<int>(q.names.size()) - 1);
}

int QualitySettings::GetQualityLevel() { return Q().level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  Quality& q = Q();
  // SetNames refuses an empty list, so the upper bound is at least 0. With six names, 9 becomes 5
  // and -2 becomes 0.
  q.level = std::clamp(index, 0, static_cast<int>(q.names.size()) - 1);
  q.expensive = applyExpensiveChanges;
  q.changed.Raise();
}

void QualitySettings::IncreaseLevel(bool applyExpensiveChanges) { SetQualityLevel(Q().level + 1, applyExpensiveChanges); }
void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) { SetQualityLevel(Q().level - 1, applyExpensiveChanges); }
bool QualitySettings::lastChangeWasExpensive() { return Q().expensive; }

int QualitySettings::antiAliasing() { return Q().samples; }

void QualitySettings::SetAntiAliasing(int samples) {
  // Rounds up to an allowed count, with 8 as the ceiling: 3 becomes 4, 16 becomes 8.
  int s = samples <= 1 ? 1 : samples <= 2 ? 2 : samples <= 4 ? 4 : 8;
  Quality& q = Q();
  if (q.samples == s) return;
  q.samples = s;
  q.changed.Raise();
}

Event<>& QualitySettings::changed() { return Q().changed; }

}  // namespace engine
