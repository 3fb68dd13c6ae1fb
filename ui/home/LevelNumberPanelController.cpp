/*
 * Cuts the current level set into groups that end at a draft level, finds the group with the
 * current level and builds a row of indicators for it. Start first fills the group list, the
 * current group and the position in it; CreateLevelIndicators then only reads that state, so the
 * order matters. For each level the game type and its place before, at or after the current one
 * decide the picture, background and text. Both positions are -1 while nothing is found, and the
 * lookups check for that.
 */
#include "ui/home/LevelNumberPanelController.h"

#include <algorithm>
#include <string>

#include "core/levels/LevelBase.h"
#include "core/levels/LevelService.h"
#include "core/levels/LevelSet.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "ui/home/LevelIndicatorController.h"

namespace RuzaduVaved::MenuSystem {

using LevelSystem::GameType;
using LevelSystem::LevelBase;

// The groups and positions are left out on purpose of the copy: a clone starts with none and works
// them out in its own Start.
LevelNumberPanelController::LevelNumberPanelController(const LevelNumberPanelController& other)
    : engine::Behaviour(other),
      DashSprite(other.DashSprite),
      NextLevelSprite(other.NextLevelSprite),
      CurrentLevelSprite(other.CurrentLevelSprite),
      CompletedLevelSprite(other.CompletedLevelSprite),
      DashObject(other.DashObject),
      LevelIndicatorControllerTemplate(other.LevelIndicatorControllerTemplate),
      LayoutParent(other.LayoutParent),
      LevelIndicatorDataList(other.LevelIndicatorDataList) {}

// Only references to scene objects are remapped; the sprites are shared between the original and
// its clones.
void LevelNumberPanelController::OnCloned(const engine::CloneMap& map) {
  DashObject = map.Remap(DashObject.get());
  LevelIndicatorControllerTemplate = map.Remap(LevelIndicatorControllerTemplate.get());
  LayoutParent = map.Remap(LayoutParent.get());
}

// Looked up on first use and kept; if the service was not there, the next call tries again.
LevelSystem::LevelService* LevelNumberPanelController::LevelService() {
  if (!levelService) levelService = Zorvik::GetService<LevelSystem::LevelService>();
  return levelService.get();
}

const LevelNumberPanelController::DraftLevelGroup* LevelNumberPanelController::CurrentDraftLevelGroup() const {
  if (currentDraftLevelGroup < 0 || currentDraftLevelGroup >= static_cast<int>(draftLevelGroupList.size())) {
    return nullptr;
  }
  return &draftLevelGroupList[currentDraftLevelGroup];
}

void LevelNumberPanelController::Start() {
  LevelSystem::LevelService* levels = LevelService();
  // Without a current level no slot could be marked as current, so the strip stays empty.
  if (!levels || !levels->CurrentLevel()) return;
  SetDraftLevelGroupList();
  CreateLevelIndicators();
}

// Starts from a full reset, so it can be called again without piling up groups, and an early
// return leaves an empty state. The groups are created first and filled in a second pass.
void LevelNumberPanelController::SetDraftLevelGroupList() {
  draftLevelGroupList.clear();
  totalNumberOfLevels = 0;
  currentLevelNumber = -1;
  currentDraftLevelGroup = -1;
  LevelSystem::LevelService* levels = LevelService();
  if (!levels) return;
  auto set = levels->CurrentLevelSet();
  if (!set) return;
  const auto& all = set->Levels();

  auto isDraft = [](const std::shared_ptr<LevelBase>& level) { return level && level->GameType() == GameType::Draft; };
  int drafts = static_cast<int>(std::count_if(all.begin(), all.end(), isDraft));
  // Levels after the last draft level need a group of their own. With D for draft and N for other
  // levels, N N D N gives one draft plus a trailing group, so 2; N N D gives 1.
  bool trailing = !all.empty() && !isDraft(all.back());
  int groups = drafts + (trailing ? 1 : 0);
  for (int i = 0; i < groups; ++i) draftLevelGroupList.push_back(GetNewDraftLevelGroup(i));

  int index = 0;
  for (const auto& level : all) {
    draftLevelGroupList[static_cast<std::size_t>(index)].levelBases.emplace_back(level.get());
    // The draft level goes into its group before the index moves on, so it is the last of that
    // group. If the set ends with a draft level, the index ends one past the last group, but no
    // level is left to use it.
    if (isDraft(level)) ++index;
  }

  if (draftLevelGroupList.empty()) return;
  currentDraftLevelGroup = DetectDraftLevelGroupListIndex();
  const auto& group = draftLevelGroupList[static_cast<std::size_t>(currentDraftLevelGroup)].levelBases;
  totalNumberOfLevels = static_cast<int>(group.size());
  LevelBase* current = levels->CurrentLevel();
  // Searches from the back, so if the same level stands twice in the group, the later place
  // counts. The position stays -1 if the level is not in the group.
  for (int i = totalNumberOfLevels - 1; i >= 0 && currentLevelNumber < 0; --i) {
    if (group[static_cast<std::size_t>(i)].get() == current) currentLevelNumber = i;
  }
}

// Reads the cached service because a const method can't look it up, so LevelService() must have
// run before. The last group holding the current level wins, and group 0 is the fallback, which
// keeps the index valid for a non-empty list.
int LevelNumberPanelController::DetectDraftLevelGroupListIndex() const {
  LevelBase* current = levelService ? levelService->CurrentLevel() : nullptr;
  for (int i = static_cast<int>(draftLevelGroupList.size()) - 1; i >= 0; --i) {
    const auto& levels = draftLevelGroupList[static_cast<std::size_t>(i)].levelBases;
    if (std::any_of(levels.begin(), levels.end(), [current](const auto& l) { return l.get() == current; })) return i;
  }
  return 0;
}

LevelNumberPanelController::Slot LevelNumberPanelController::SlotOf(int index, int totalLevels) const {
  if (currentLevelNumber < 0 || totalLevels <= 0) return Slot::Next;
  // The position wraps at the given total, so position 7 with a total of 5 marks slot 2. For the
  // strip itself the position is below the total and stays as it is.
  int current = currentLevelNumber % totalLevels;
  if (index == current) return Slot::Current;
  return index < current ? Slot::Completed : Slot::Next;
}

std::shared_ptr<engine::Sprite> LevelNumberPanelController::GetLevelIndicatorBackgroundSprite(int index,
                                                                                            int totalLevels) const {
  switch (SlotOf(index, totalLevels)) {
    case Slot::Completed:
      return CompletedLevelSprite;
    case Slot::Current:
      return CurrentLevelSprite;
    case Slot::Next:
      break;
  }
  return NextLevelSprite;
}

const LevelNumberPanelController::LevelIndicatorData* LevelNumberPanelController::GetLevelIndicatorDataById(
    GameType gameType) const {
  // Runs backwards to return the last entry of the type, while GetLevelIndicatorData returns the
  // first. With a single entry both give the same one. The pointer goes into the list and holds
  // only until the list changes.
  for (auto it = LevelIndicatorDataList.rbegin(); it != LevelIndicatorDataList.rend(); ++it) {
    if (it->GameType == gameType) return &*it;
  }
  return nullptr;
}

const LevelNumberPanelController::LevelIndicatorData* LevelNumberPanelController::GetLevelIndicatorData(
    GameType gameType) const {
  for (const LevelIndicatorData& data : LevelIndicatorDataList) {
    if (data.GameType == gameType) return &data;
  }
  return nullptr;
}

std::shared_ptr<engine::Sprite> LevelNumberPanelController::IconOf(GameType gameType, bool lit) const {
  // Ordinary levels have just one picture, so the lit flag and the variant from the settings play
  // no part.
  if (gameType == GameType::Default) {
    const LevelIndicatorData* data = GetLevelIndicatorData(gameType);
    if (!data || data->AllActivatedAndDisabledSpritesList.empty()) return nullptr;
    return data->AllActivatedAndDisabledSpritesList.front().DisabledSprite;
  }
  const LevelIndicatorData* variants = GetLevelIndicatorDataById(gameType);
  const LevelIndicatorData* counted = GetLevelIndicatorData(gameType);
  if (!variants || !counted) return nullptr;
  // Variant 0 is used for types other than VIP and draft, and for all types when there are no
  // settings.
  int wanted = 0;
  if (auto* settings = Framework::ZorvikFramework::Settings()) {
    if (gameType == GameType::VIP) wanted = settings->VipIconIndex();
    if (gameType == GameType::Draft) wanted = settings->DraftIconIndex();
  }
  // Clamped to the variants both entries have, so that two entries of one type never read
  // past the shorter one.
  int count = static_cast<int>(std::min(counted->AllActivatedAndDisabledSpritesList.size(),
                                        variants->AllActivatedAndDisabledSpritesList.size()));
  if (count == 0) return nullptr;
  // A choice outside the list falls back to the nearest variant: with 2 variants, 5 becomes 1 and
  // -1 becomes 0. The count is above zero here, which the clamp needs for a valid range.
  const ActivatedAndDisabledSprites& variant =
      variants->AllActivatedAndDisabledSpritesList[static_cast<std::size_t>(std::clamp(wanted, 0, count - 1))];
  return lit ? variant.ActivatedSprite : variant.DisabledSprite;
}

void LevelNumberPanelController::CreateLevelIndicators() {
  const DraftLevelGroup* group = CurrentDraftLevelGroup();
  if (!group || !LevelIndicatorControllerTemplate) return;
  LevelSystem::LevelService* levels = LevelService();
  int levelNumber = levels ? levels->CurrentLevelNumber() : 0;
  engine::Transform* parent = LayoutParent.get();
  for (int i = 0; i < totalNumberOfLevels; ++i) {
    // Dashes go between slots only, so 4 levels get 3 dashes. Layout order follows creation order,
    // so the dash must be made before its indicator.
    if (i > 0 && DashObject) engine::Object::Instantiate(DashObject.get(), parent, false);
    engine::GameObject* copy =
        engine::Object::Instantiate(LevelIndicatorControllerTemplate->gameObject(), parent, false);
    auto* indicator = copy ? copy->GetComponent<LevelIndicatorController>() : nullptr;
    if (!indicator) continue;

    LevelBase* level = group->levelBases[static_cast<std::size_t>(i)].get();
    // A level that is gone still gets a slot and is shown as an ordinary one, so the numbers after
    // it don't shift.
    GameType type = level ? level->GameType() : GameType::Default;
    if (type == GameType::Default) {
      // The number is counted from the current level outwards. If the service says 11 and the
      // current level is at index 3, slot 3 reads 11 + 1 = 12 and slot 0 reads 9.
      indicator->SetLevelIndicator(IconOf(type, false), GetLevelIndicatorBackgroundSprite(i, totalNumberOfLevels),
                                   std::to_string(i + levelNumber - currentLevelNumber + 1));
    } else {
      // The current slot is lit as well as the completed ones. Passing no background hides that
      // image.
      indicator->SetLevelIndicator(IconOf(type, SlotOf(i, totalNumberOfLevels) != Slot::Next), nullptr, "");
    }
  }
}

}  // namespace RuzaduVaved::MenuSystem
