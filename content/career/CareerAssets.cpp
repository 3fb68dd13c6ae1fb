/*
 * Builds the career's stat tables in code and registers each as a function under its resource
 * name, so registering runs none of the builders here. The row and bar tables draw on the same
 * CareerWidgets::StatLooks list, while the targets are a list of their own. Registration has to
 * come before AddCareerServices, which loads the targets and the outfit categories by name.
 */
#include "content/career/CareerAssets.h"

#include <memory>

#include "character/stats/StatsProfilerVisualData.h"
#include "character/stats/StatsTargetAmountSettings.h"
#include "character/stats/StatsVisualData.h"
#include "content/career/CareerWidgets.h"
#include "content/career/OutfitCategories.h"
#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sprites.h"
#include "engine/core/Resources.h"

namespace content {

namespace {

using RuzaduVaved::StatsProfilerVisualData;
using RuzaduVaved::StatsVisualData;
using RuzaduVaved::LevelSystem::StatsTargetAmountSetting;
using RuzaduVaved::LevelSystem::StatsTargetAmountSettings;
using RuzaduVaved::LevelSystem::StatsType;
using Calc = StatsTargetAmountSetting::CalculationType;
using kit::Palette;
using kit::Sprites;

// Fame and skill double with each draft; health and happiness grow evenly; the fan base starts
// larger and grows fastest.
std::shared_ptr<engine::Asset> Targets() {
  auto targets = std::make_shared<StatsTargetAmountSettings>();
  targets->SetName(std::string(StatsTargetAmountSettings::kResourceName));
  // The first number means something different per curve: beside Exponential it is a factor (2.0
  // doubles Fame), beside Linear an even step (50.0 for Health). Changing a stat's curve therefore
  // means choosing a new first number too.
  targets->targetAmountSettings = {{StatsType::Fame, 2.0f, 100.0f, Calc::Exponential},
                                   {StatsType::Health, 50.0f, 100.0f, Calc::Linear},
                                   {StatsType::Skill, 2.0f, 100.0f, Calc::Exponential},
                                   {StatsType::Fans, 2.5f, 250.0f, Calc::Exponential},
                                   {StatsType::Happiness, 25.0f, 100.0f, Calc::Linear}};
  return targets;
}

std::shared_ptr<engine::Asset> RowLooks() {
  auto looks = std::make_shared<StatsVisualData>();
  looks->SetName(std::string(StatsVisualData::kResourceName));
  looks->commonSettings.positiveIconBG = Sprites::Get("circle");
  looks->commonSettings.negativeIconBG = Sprites::Get("ring");
  looks->commonSettings.positiveColor = Palette::PositiveDark;
  looks->commonSettings.negativeColor = Palette::NegativeDark;
  // A stat added to StatLooks gets a row and a bar without a change here, but its target still has
  // to be added by hand in Targets.
  for (const CareerWidgets::StatLook& stat : CareerWidgets::StatLooks()) {
    looks->statsSettings.push_back({stat.type, Sprites::Get(stat.icon), Sprites::Get("icon_arrow_down"), stat.name});
  }
  return looks;
}

std::shared_ptr<engine::Asset> BarLooks() {
  auto looks = std::make_shared<StatsProfilerVisualData>();
  looks->SetName(std::string(StatsProfilerVisualData::kResourceName));
  // The template's builder loads this same asset again by its resource name, so the key it is
  // registered under must stay kResourceName.
  looks->dataControllerTemplate = CareerWidgets::StatBarTemplate();
  looks->fillSpeed = 0.8f;
  looks->fillEase = engine::Ease::OutQuad;
  for (const CareerWidgets::StatLook& stat : CareerWidgets::StatLooks()) {
    looks->datas.push_back({stat.type, stat.color, Sprites::Get(stat.icon), stat.name});
  }
  return looks;
}

}  // namespace

void RegisterCareerAssets() {
  engine::Resources::Register(std::string(StatsTargetAmountSettings::kResourceName), Targets);
  engine::Resources::Register(std::string(StatsVisualData::kResourceName), RowLooks);
  engine::Resources::Register(std::string(StatsProfilerVisualData::kResourceName), BarLooks);
  OutfitCategories::Register();
}

}  // namespace content
