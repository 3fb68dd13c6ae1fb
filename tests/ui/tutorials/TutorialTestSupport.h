/*
 * Sets up the scene that the tutorial tests share and hands the tutorial service six templates
 * built in code, four with a hand and two with text only. A test asks the service for a tutorial
 * through Create, then moves time forward with Steps or Seconds, both cut into slices of kStep.
 * The fixture itself keeps the sprite, the bone map and the animator controller that the templates
 * refer to. The global registry is reset before the services are added and once more when the
 * fixture goes away.
 */
#pragma once

#include <memory>
#include <string>

#include "core/registry/Zorvik.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"
#include "ui/panels/PanelService.h"
#include "ui/tutorials/BaseTextTutorial.h"
#include "ui/tutorials/EightSlideHandTutorial.h"
#include "ui/tutorials/HeaderTextTutorial.h"
#include "ui/tutorials/HeaderTextTutorialPosition.h"
#include "ui/tutorials/SlideHandTutorial.h"
#include "ui/tutorials/TapAndHoldHandTutorial.h"
#include "ui/tutorials/TapHandTutorial.h"
#include "ui/tutorials/TextTutorial.h"
#include "ui/tutorials/TutorialService.h"

namespace duz::test {

using namespace RuzaduVaved::TutorialSystem;

// A canvas with the panel and tutorial services and one template of every kind under an
// inactive holder. Hand templates: a container with shadow and hand (a 64x64 picture whose
// pivot is at (16, 48) pixels), a bubble whose label fits its text, a circle for the hold kind
// and a figure-eight animator for the eight kind.
class TutorialTest {
 public:
  // A power of two, so a step and sums of steps are exact in a float: 64 of them make exactly one
  // second.
  static constexpr float kStep = 1.0f / 64.0f;

  TutorialTest() {
    // Has to come before the services are added, since the registry is shared by all tests in the
    // process.
    RuzaduVaved::Zorvik::ResetForTests();
    canvas = engine::UiBuilder::CreateCanvas("Canvas");
    canvas->gameObject()->AddComponent<RuzaduVaved::PanelSystem::PanelService>();
    service = canvas->gameObject()->AddComponent<TutorialService>();
    holder = ctx.Create("Templates", canvas->transform());
    // Switched off before the templates go in, so they are built under an inactive parent from the
    // start.
    holder->SetActive(false);
    // The pivot is a fraction of the rect: 0.25 * 64 = 16 and 0.75 * 64 = 48.
    handSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(64, 64), engine::Rect(0, 0, 64, 64),
                                        {0.25f, 0.75f});
    // handSprite must be set by now, because the hand templates pass it on to their pictures.
    service->handTutorialTemplates = {HandTemplate<TapHandTutorial>(), HandTemplate<SlideHandTutorial>(),
                                      HandTemplate<TapAndHoldHandTutorial>(), HandTemplate<EightSlideHandTutorial>(),
                                      TextTemplate<HeaderTextTutorial>(), TextTemplate<TextTutorial>()};
  }
  ~TutorialTest() { RuzaduVaved::Zorvik::ResetForTests(); }

  template <class T>
  T* HandTemplate() {
    engine::GameObject* root = engine::UiBuilder::CreateRect(std::string(T::kTypeName), holder->transform())->gameObject();
    root->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    // Each hand kind gets this child, but only the hold kind is given a pointer to it below.
    engine::Image* circle = Picture("Circle", root->transform(), nullptr);
    engine::RectTransform* container = engine::UiBuilder::CreateRect("Hand Container", root->transform());
    // Made before the hand, so the hand is the later sibling in the container.
    engine::Image* shadow = Picture("Shadow", container, handSprite);
    shadow->rectTransform()->SetAnchoredPosition({-10.0f, -10.0f});
    engine::Image* hand = Picture("Hand", container, handSprite);
    T* tutorial = root->AddComponent<T>();
    tutorial->handImage = hand;
    tutorial->shadowImage = shadow;
    tutorial->handContainer = container;
    AddBubble(tutorial);
    // The branch is dropped at compile time for other kinds, so T needs a circleImage member only
    // when it is the hold kind.
    if constexpr (std::is_same_v<T, TapAndHoldHandTutorial>) tutorial->circleImage = circle;
    if constexpr (std::is_same_v<T, EightSlideHandTutorial>) AddFigureEight(root);
    return tutorial;
  }

  // Text kinds go through the same AddBubble as the hand kinds, so they too must derive from
  // BaseHandTutorial. Their image and container pointers are not set here.
  template <class T>
  T* TextTemplate() {
    engine::GameObject* root = engine::UiBuilder::CreateRect(std::string(T::kTypeName), holder->transform())->gameObject();
    root->AddComponent<engine::CanvasGroup>();
    T* tutorial = root->AddComponent<T>();
    AddBubble(tutorial);
    return tutorial;
  }

  template <class T>
  T* Create() {
    return service->Create<T>();
  }

  void Steps(int n) { ctx.Frames(n, kStep); }
  void Seconds(float seconds) { ctx.Seconds(seconds, kStep); }

  GameTestContext ctx;
  engine::Canvas* canvas = nullptr;
  TutorialService* service = nullptr;
  engine::GameObject* holder = nullptr;
  std::shared_ptr<engine::Sprite> handSprite;
  engine::BoneMap boneMap{"Figure Eight Bones"};
  // The animator is given a bare pointer to the controller, so a shared pointer local to
  // AddFigureEight would let it die as soon as that method returned.
  std::shared_ptr<engine::AnimatorController> eightController;

 private:
  static engine::Image* Picture(std::string name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = engine::UiBuilder::CreateRect(std::move(name), parent, {0.0f, 0.0f})
                      ->gameObject()
                      ->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
  }

  static void AddBubble(BaseHandTutorial* tutorial) {
    engine::Image* bubble = Picture("Text Area", tutorial->transform(), nullptr);
    engine::Text* label = engine::UiBuilder::CreateText("Text", bubble->transform(), "", 30.0f);
    // Without wrapping, the preferred width is that of the whole line, and the fitter below sizes
    // the label to it.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    auto* fitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    tutorial->textArea = bubble;
    tutorial->textMesh = label;
  }

  // The hand container goes round (0, 0) -> (100, 50) -> (0, 0) -> (-100, -50) once a second.
  void AddFigureEight(engine::GameObject* root) {
    // The clip animates the hips bone. Mapping that bone to this name makes its keys move the
    // container, so the text must match the name used in HandTemplate.
    boneMap.SetBoneName(engine::HumanBone::Hips, "Hand Container");
    auto clip = std::make_shared<engine::AnimationClip>("Eight", 1.0f, true);
    clip->HipsKey(0.0f, {0, 0, 0}).HipsKey(0.25f, {100, 50, 0}).HipsKey(0.5f, {0, 0, 0}).HipsKey(0.75f, {-100, -50, 0});
    eightController = std::make_shared<engine::AnimatorController>("Eight");
    eightController->AddLayer("Base").AddState("Eight", clip);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetBoneMap(&boneMap);
    animator->SetRuntimeAnimatorController(eightController.get());
  }
};

}  // namespace duz::test
