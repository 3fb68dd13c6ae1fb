#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/levels/GameType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace RuzaduVaved::LevelSystem {
class LevelBase;
class LevelService;
}  // namespace RuzaduVaved::LevelSystem

namespace RuzaduVaved::MenuSystem {

class LevelIndicatorController;

// The home menu's way to the next draft: one indicator for each level of the current draft
// group (the levels up to and including a draft level), joined by dashes. Ordinary levels show
// their number on a completed, current or next background; VIP, draft and fitness levels an
// icon, lit once reached. Built once when it starts.
class LevelNumberPanelController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.LevelNumberPanelController";

  struct ActivatedAndDisabledSprites {
    std::shared_ptr<engine::Sprite> DisabledSprite;
    std::shared_ptr<engine::Sprite> ActivatedSprite;
  };
  struct LevelIndicatorData {
    LevelSystem::GameType GameType = LevelSystem::GameType::Default;
    std::vector<ActivatedAndDisabledSprites> AllActivatedAndDisabledSpritesList;
  };
  struct DraftLevelGroup {
    int index = 0;
    std::vector<engine::Ref<LevelSystem::LevelBase>> levelBases;
  };

  LevelNumberPanelController() = default;
  LevelNumberPanelController(const LevelNumberPanelController& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  std::shared_ptr<engine::Sprite> DashSprite;
  std::shared_ptr<engine::Sprite> NextLevelSprite;
  std::shared_ptr<engine::Sprite> CurrentLevelSprite;
  std::shared_ptr<engine::Sprite> CompletedLevelSprite;
  engine::Ref<engine::GameObject> DashObject;
  engine::Ref<LevelIndicatorController> LevelIndicatorControllerTemplate;
  engine::Ref<engine::Transform> LayoutParent;
  std::vector<LevelIndicatorData> LevelIndicatorDataList;

  const std::vector<DraftLevelGroup>& DraftLevelGroupList() const { return draftLevelGroupList; }
  LevelSystem::LevelService* LevelService();
  int TotalNumberOfLevels() const { return totalNumberOfLevels; }
  int CurrentLevelNumber() const { return currentLevelNumber; }
  const DraftLevelGroup* CurrentDraftLevelGroup() const;

  // The groups of the current set: each ends with its draft level; levels after the last draft
  // level (or a whole set without one) make one more group.
  void SetDraftLevelGroupList();
  void CreateLevelIndicators();
  int DetectDraftLevelGroupListIndex() const;
  DraftLevelGroup GetNewDraftLevelGroup(int index) const { return DraftLevelGroup{index, {}}; }
  std::shared_ptr<engine::Sprite> GetLevelIndicatorBackgroundSprite(int index, int totalLevels) const;
  // The last and the first entry of a game type, or null.
  const LevelIndicatorData* GetLevelIndicatorDataById(LevelSystem::GameType gameType) const;
  const LevelIndicatorData* GetLevelIndicatorData(LevelSystem::GameType gameType) const;

 protected:
  void Start() override;

 private:
  enum class Slot { Completed, Current, Next };
  Slot SlotOf(int index, int totalLevels) const;
  // The picture of a slot: the default entry's first disabled picture, or the icon variant the
  // settings choose, lit or not; none without an entry.
  std::shared_ptr<engine::Sprite> IconOf(LevelSystem::GameType gameType, bool lit) const;

  std::vector<DraftLevelGroup> draftLevelGroupList;
  engine::Ref<LevelSystem::LevelService> levelService;
  int totalNumberOfLevels = 0;
  int currentLevelNumber = -1;
  int currentDraftLevelGroup = -1;
};

}  // namespace RuzaduVaved::MenuSystem
