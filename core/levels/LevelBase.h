#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/GameType.h"
#include "core/levels/ILevelHandler.h"
#include "core/levels/MiniGameBase.h"
#include "core/levels/StatsType.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved::LevelSystem {

// The definition of one level: its mini games in playing order, its kind, texts and stat gains.
// It knows how to bring itself up (LoadLevel) and take itself down (UnloadLevel).
class LevelBase : public engine::Asset {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.LevelBase";

  // The gain of one career stat when the level is won.
  struct Stats {
    StatsType statsType = StatsType::Fame;
    float percentage = 0.0f;
  };

  const std::string& ID() const { return id; }
  virtual std::string DynamicID() const { return id; }
  bool CanRepeat() const { return canRepeat; }
  LevelSystem::GameType GameType() const { return gameType; }
  const std::string& HeaderText() const { return headerText; }
  const std::string& Header() const { return header; }
  const std::string& Explanation() const { return explanation; }
  const std::shared_ptr<engine::Sprite>& LevelSprite() const { return levelSprite; }
  const std::vector<Stats>& StatsList() const { return stats; }
  const std::vector<std::shared_ptr<MiniGameBase>>& MiniGames() const { return miniGames; }

  // The running level handler; set when it registers, empty once it is gone.
  ILevelHandler<LevelBase>* LevelHandler() const { return levelHandler.get(); }
  void LevelHandler(ILevelHandler<LevelBase>* handler) { levelHandler = handler; }
  template <class T>
  void Init(ILevelHandler<T>* handler) {
    LevelHandler(handler);
  }
  void SetID(std::string newID) { id = std::move(newID); }

  virtual void LoadLevel() = 0;
  virtual void UnloadLevel() = 0;

  std::string id;
  // Offered again after the end of the set.
  bool canRepeat = false;
  LevelSystem::GameType gameType = LevelSystem::GameType::Default;
  std::string headerText;
  std::string header;
  std::string explanation;
  std::shared_ptr<engine::Sprite> levelSprite;
  std::vector<Stats> stats;
  std::vector<std::shared_ptr<MiniGameBase>> miniGames;

 protected:
  LevelBase() = default;
  LevelBase(const LevelBase& other);

 private:
  engine::Ref<ILevelHandler<LevelBase>> levelHandler;
};

}  // namespace RuzaduVaved::LevelSystem
