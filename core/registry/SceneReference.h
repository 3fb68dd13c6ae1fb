#pragma once

#include <string>

namespace RuzaduVaved {

// A scene named by its asset path, which is also the name the scene manager loads it under.
class SceneReference {
 public:
  SceneReference() = default;
  explicit SceneReference(std::string scenePath) : m_ScenePath(std::move(scenePath)) {}

  const std::string& ScenePath() const { return m_ScenePath; }

  std::string m_ScenePath;
};

}  // namespace RuzaduVaved
