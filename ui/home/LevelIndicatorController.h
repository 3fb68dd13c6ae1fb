#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace RuzaduVaved::MenuSystem {

// One slot of the level strip: a level's number on its background, or an icon.
class LevelIndicatorController : public engine::Behaviour {
 public:
  LevelIndicatorController() = default;
  LevelIndicatorController(const LevelIndicatorController& other);
  void OnCloned(const engine::CloneMap& map) override;

  engine::Image* IndicatorImage() const { return indicatorImage.get(); }
  void IndicatorImage(engine::Image* value);
  engine::Image* BackgroundImage() const { return backgroundImage.get(); }
  void BackgroundImage(engine::Image* value);
  engine::Text* IndicatorText() const { return indicatorText.get(); }
  void IndicatorText(engine::Text* value);

  // A missing picture hides its image.
  void SetLevelIndicator(std::shared_ptr<engine::Sprite> indicator, std::shared_ptr<engine::Sprite> background,
                         std::string text);

 private:
  engine::Ref<engine::Image> indicatorImage;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Text> indicatorText;
};

}  // namespace RuzaduVaved::MenuSystem
