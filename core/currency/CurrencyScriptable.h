#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved::CurrencySystem {

// One currency's definition, a data asset of the content.
class CurrencyScriptable : public engine::Asset {
 public:
  using engine::Asset::Asset;

  std::string key;
  std::shared_ptr<engine::Sprite> icon;
  // The piece that flies to the counter.
  engine::Prefab zorvikPiece;
  bool willAbbrivate = false;
  bool willFormat = false;
  std::string specialFormat;
  bool willTrackZorvikFlow = true;
  double zorvikPerPoint = 10;
  std::uint32_t maxZorvikAmount = 50;
};

}  // namespace RuzaduVaved::CurrencySystem
