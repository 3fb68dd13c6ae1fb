#pragma once

#include <string>

namespace RuzaduVaved::Framework::Analytics {

// One open level-time counter: the played seconds of one started level.
class CustomDuration {
 public:
  CustomDuration(int levelIndex, std::string levelId, float duration = 0.0f)
      : levelIndex(levelIndex), levelId(std::move(levelId)), duration(duration) {}

  bool IsEqual(const CustomDuration& other) const { return levelIndex == other.levelIndex && levelId == other.levelId; }
  void Tick(float deltaTime) { duration += deltaTime; }
  float Duration() const { return duration; }

  int levelIndex;
  std::string levelId;

 private:
  float duration;
};

}  // namespace RuzaduVaved::Framework::Analytics
