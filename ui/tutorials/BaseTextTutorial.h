#pragma once

#include <string_view>

#include <string>

#include "core/utilities/IRepositionable.h"
#include "engine/core/Ref.h"
#include "ui/tutorials/BaseHandTutorial.h"

namespace engine {
class RectTransform;
}

namespace RuzaduVaved::TutorialSystem {

// The text banners among the tutorials: no hand, the banner scales in and out. An anchor
// rectangle, when set, gives their position, again whenever the screen asks them to
// reposition.
class BaseTextTutorial : public BaseHandTutorial, public Utilities::IRepositionable {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.BaseTextTutorial";

  BaseTextTutorial() = default;
  BaseTextTutorial(const BaseTextTutorial& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data: optional.
  engine::Ref<engine::RectTransform> anchorRT;

  void SetAnchor(engine::RectTransform* anchor);
  void Reposition() override;

  void SetDefaults() override;
  void PlayHandAnimation(bool isFirst) override { (void)isFirst; }

 protected:
  void PreAppear() override;
  void PreDisappear() override;
  // The text as the banner shows it.
  virtual std::string Displayed(const std::string& value) const { return value; }

 private:
  engine::Vector2 AnchorPosition() const;
};

}  // namespace RuzaduVaved::TutorialSystem
