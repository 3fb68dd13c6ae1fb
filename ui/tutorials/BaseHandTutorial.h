#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenId.h"
#include "ui/panels/BasePanel.h"
#include "ui/tutorials/IHandTutorial.h"
#include "ui/tutorials/RepeatType.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace RuzaduVaved::TutorialSystem {

// A tutorial shown on a canvas above the game: a hand (with its shadow) that loops a gesture
// until the panel disappears, and an optional text bubble. Made by TutorialService from a
// template; its settings hold the kind's defaults until the caller changes them. Disappearing
// destroys it: a tutorial is never reused.
class BaseHandTutorial : public PanelSystem::BasePanel, public IHandTutorial {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.BaseHandTutorial";

  BaseHandTutorial() = default;
  BaseHandTutorial(const BaseHandTutorial& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data: the template's parts (any may be missing).
  engine::Ref<engine::Image> handImage;
  engine::Ref<engine::Image> shadowImage;
  // Parent of hand and shadow: what the animations scale and move.
  engine::Ref<engine::RectTransform> handContainer;
  engine::Ref<engine::Image> textArea;
  engine::Ref<engine::Text> textMesh;

  float Duration() const { return duration; }
  void Duration(float value) { duration = value; }
  float Scale() const { return scale; }
  void Scale(float value) { scale = value; }
  float Rotation() const { return rotation; }
  void Rotation(float value) { rotation = value; }
  float DelayBetweenLoops() const { return delayBetweenLoops; }
  void DelayBetweenLoops(float value) { delayBetweenLoops = value; }
  TutorialSystem::RepeatType RepeatType() const { return repeatType; }
  void RepeatType(TutorialSystem::RepeatType value) { repeatType = value; }
  const std::string& Text() const { return text; }
  void Text(std::string value) { text = std::move(value); }
  engine::Vector2 TextOffset() const { return textOffset; }
  void TextOffset(engine::Vector2 value) { textOffset = value; }
  engine::Ease Ease() const { return ease; }
  void Ease(engine::Ease value) { ease = value; }
  const std::vector<engine::Vector2>& AppearPositions() const { return appearPositions; }
  void AppearPositions(std::vector<engine::Vector2> value) { appearPositions = std::move(value); }
  bool AppearInOrder() const { return appearInOrder; }
  void AppearInOrder(bool value) { appearInOrder = value; }
  int CurrentPositionIndex() const { return currentPositionIndex; }

  // Reading gives the next position: in order the index moves on first, otherwise a random
  // one; (0, 0) for an empty list. Writing replaces the list with the one position.
  engine::Vector2 AppearPosition();
  void AppearPosition(engine::Vector2 position) { appearPositions = {position}; }

  virtual void SetDefaults();
  virtual void PlayHandAnimation(bool isFirst) = 0;
  // Changes the bubble's text; the bubble shows only for a text that is not blank.
  virtual void SetText(std::string value, bool withAnimation);
  virtual engine::Task<> CRUpdateText(std::string value, bool withAnimation);

  // The id of the hand animation's tweens.
  engine::TweenId HandTweenId() const;

 protected:
  void Initialize() override;
  void OnDestroy() override;
  void PreAppear() override;
  void PreDisappear() override;

  static bool IsBlank(std::string_view value);
  // Hand and shadow at their picture's native size, turning about the picture's pivot.
  void FitPicture();
  void SetHandAlphas(float hand, float shadow);
  void SetHandRotation();
  // A new sequence of the hand animation (killing the running one first): the container at
  // its scale, the hand shown at once (ping-pong) or faded in (restart).
  engine::Sequence StartHandSequence(bool killContainerTweens = true);
  // Press and release of the container over `time`; the shadow moves over 0.25 s with it.
  void AppendPress(engine::Sequence& sequence, float time, bool eased);
  void AppendRelease(engine::Sequence& sequence, float time);
  void JoinShadowMove(engine::Sequence& sequence, engine::Vector2 to);
  void AppendFadeOut(engine::Sequence& sequence, float delay = 0.0f);
  engine::RectTransform* ShadowRect() const;

  float duration = 1.0f;
  float scale = 1.0f;
  float rotation = 0.0f;
  float delayBetweenLoops = 0.5f;
  TutorialSystem::RepeatType repeatType = TutorialSystem::RepeatType::PingPong;
  std::string text;
  engine::Vector2 textOffset{0.0f, -150.0f};
  engine::Ease ease = engine::Ease::InOutSine;
  std::vector<engine::Vector2> appearPositions{engine::Vector2(0.0f, 0.0f)};
  bool appearInOrder = true;
  int currentPositionIndex = 0;

 private:
  engine::TaskHandle textUpdate;
};

}  // namespace RuzaduVaved::TutorialSystem
