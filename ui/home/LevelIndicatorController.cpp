/*
 * Fills one slot with a foreground picture, a background picture and a text, and takes every
 * missing part as normal. The three references are set either through the setters or by cloning,
 * where they are first copied and then remapped. Neither picture has to be given: an image without
 * a sprite is switched off.
 */
#include "ui/home/LevelIndicatorController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved::MenuSystem {

LevelIndicatorController::LevelIndicatorController(const LevelIndicatorController& other)
    : engine::Behaviour(other),
      indicatorImage(other.indicatorImage),
      backgroundImage(other.backgroundImage),
      indicatorText(other.indicatorText) {}

// The copy constructor leaves the references on the objects of the original, so without this step
// a clone would draw into the original's images and text.
void LevelIndicatorController::OnCloned(const engine::CloneMap& map) {
  indicatorImage = map.Remap(indicatorImage.get());
  backgroundImage = map.Remap(backgroundImage.get());
  indicatorText = map.Remap(indicatorText.get());
}

void LevelIndicatorController::IndicatorImage(engine::Image* value) { indicatorImage = value; }
void LevelIndicatorController::BackgroundImage(engine::Image* value) { backgroundImage = value; }
void LevelIndicatorController::IndicatorText(engine::Text* value) { indicatorText = value; }

void LevelIndicatorController::SetLevelIndicator(std::shared_ptr<engine::Sprite> indicator,
                                                 std::shared_ptr<engine::Sprite> background, std::string text) {
  if (indicatorText) indicatorText->SetText(std::move(text));
  if (indicatorImage) {
    if (indicator) {
      indicatorImage->SetEnabled(true);
      indicatorImage->SetSprite(std::move(indicator));
      indicatorImage->SetNativeSize();
    } else {
      indicatorImage->SetEnabled(false);
    }
  }
  if (backgroundImage) {
    // Taken before the move on the next line, which leaves the pointer empty.
    bool has = background != nullptr;
    backgroundImage->SetSprite(std::move(background));
    backgroundImage->SetNativeSize();
    backgroundImage->SetEnabled(has);
  }
}

}  // namespace RuzaduVaved::MenuSystem
