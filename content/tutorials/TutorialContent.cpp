/*
 * Builds the tutorial, feedback and finger canvases in code, and fits a level's canvas with its
 * handler and header marker. The first two follow one path: a screen canvas gets its service, an
 * inactive holder is put under it, and the service's list is filled with finished panels from that
 * holder. Small function templates build the panels, so kinds that look alike share one layout and
 * differ by type, colours and a few extra parts. The finger overlay has no templates; its one
 * controller is wired while its object is inactive and then switched on.
 */
#include "content/tutorials/TutorialContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sprites.h"
#include "content/tutorials/FingerDebugOptionsHolder.h"
#include "content/widgets/KitWidgets.h"
#include "core/levels/canvas/LevelCanvasHandler.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/feedback/ColoredTextFeedback.h"
#include "ui/feedback/EmojiFeedback.h"
#include "ui/feedback/FeedbackService.h"
#include "ui/feedback/TextFeedback.h"
#include "ui/finger/FingerController.h"
#include "ui/tutorials/EightSlideHandTutorial.h"
#include "ui/tutorials/HeaderTextTutorial.h"
#include "ui/tutorials/HeaderTextTutorialPosition.h"
#include "ui/tutorials/SlideHandTutorial.h"
#include "ui/tutorials/TapAndHoldHandTutorial.h"
#include "ui/tutorials/TapHandTutorial.h"
#include "ui/tutorials/TextTutorial.h"
#include "ui/tutorials/TutorialService.h"

namespace content {

namespace {

using kit::Palette;
using namespace RuzaduVaved::TutorialSystem;
using namespace RuzaduVaved::FeedbackSystem;

// Both names serve twice, for registering the resource and for loading it in HandTemplate.
constexpr const char* kEightBones = "Tutorials/FigureEightBones";
constexpr const char* kEightController = "Tutorials/FigureEight";

engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// The size defaults to zero, as for the hands, shadows and ring below, which get no size here. An
// empty sprite name leaves the image without a sprite, as the emoji template needs.
engine::Image* Picture(std::string name, engine::Transform* parent, std::string_view sprite, engine::Color color,
                       engine::Vector2 size = {0.0f, 0.0f}) {
  auto* image = engine::UiBuilder::CreateRect(std::move(name), parent, size)->gameObject()->AddComponent<engine::Image>();
  if (!sprite.empty()) image->SetSprite(kit::Sprites::Get(sprite));
  image->SetColor(color);
  // These pictures are decoration lying over live controls, so they must not take the presses
  // meant for what is below.
  image->SetRaycastTarget(false);
  return image;
}

// An object under `holder` that its panel is copied from.
engine::GameObject* TemplateRoot(std::string_view name, engine::Transform* holder, float alpha) {
  engine::GameObject* root = engine::UiBuilder::CreateRect(std::string(name), holder, {0.0f, 0.0f})->gameObject();
  // Hand templates start at alpha 0, and banners and feedback panels at 1.
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(alpha);
  return root;
}

// A rounded bubble whose label sets its size (the tutorial sizes the bubble around it).
void AddBubble(BaseHandTutorial* tutorial, engine::Color back, engine::Color ink, float fontSize) {
  engine::Image* bubble = Picture("Text Area", tutorial->transform(), "pill", back, {200.0f, 60.0f});
  bubble->SetType(engine::Image::Type::Sliced);
  bubble->SetPixelsPerUnitMultiplier(1.3f);
  engine::Text* label = engine::UiBuilder::CreateText("Text", bubble->transform(), "", fontSize);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetColor(ink);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // With overflow both ways a line is not wrapped to the label's rectangle, so the preferred size
  // that the fitter applies is that of the whole text.
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  label->SetRaycastTarget(false);
  auto* fitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  // The tutorial gets both parts, as the bubble does not follow the label by itself: the fitter
  // resizes only the label.
  tutorial->textArea = bubble;
  tutorial->textMesh = label;
}

// Registers the bone map and the animation that move the hand of the EightSlideHandTutorial. Both
// are given as functions that build the object, not as finished objects.
void RegisterFigureEight() {
  // The controller is registered last, so finding it means that an earlier call has done both, and
  // building the canvas again adds nothing twice.
  if (engine::Resources::IsRegistered(kEightController)) return;
  engine::Resources::Register(kEightBones, [] {
    auto bones = std::make_shared<engine::BoneMap>(kEightBones);
    // The clip moves the hips bone, and this ties that bone to the object named "Hand Container".
    // The name must match the one HandTemplate gives its container.
    bones->SetBoneName(engine::HumanBone::Hips, "Hand Container");
    return bones;
  });
  engine::Resources::Register(kEightController, [] {
    // A figure eight lying on its side, 260 wide and 120 high, round once a second.
    auto clip = std::make_shared<engine::AnimationClip>("FigureEight", 1.0f, true);
    constexpr int kKeys = 16;
    for (int i = 0; i < kKeys; ++i) {
      // The keys run from 0 to 15/16 of a second. A key at 1 would have the same position as the
      // one at 0, so none is added.
      float t = static_cast<float>(i) / kKeys;
      float a = t * 6.2831853f;
      // Key 2 has an angle of 45 degrees and gives about (92, 60), the top of the right loop; key
      // 4 gives (130, 0), its far end; key 6 gives about (92, -60). Keys 8 to 15 trace the left
      // loop.
      clip->HipsKey(t, {130.0f * std::sin(a), 120.0f * std::sin(a) * std::cos(a), 0.0f});
    }
    auto controller = std::make_shared<engine::AnimatorController>(kEightController);
    controller->AddLayer("Base Layer").AddState("FigureEight", clip);
    return controller;
  });
}

// Builds one hand panel: the shared hand, shadow and bubble, and by type a ring or an animator.
// The type must derive from BaseHandTutorial, which AddBubble takes, and have a kTypeName for the
// object's name.
template <class T>
T* HandTemplate(engine::Transform* holder) {
  engine::GameObject* root = TemplateRoot(T::kTypeName, holder, 0.0f);
  // Made before the hand container, so the ring comes ahead of it among the root's children and
  // lies under the hand. For the other types it stays null and unused.
  engine::Image* circle = nullptr;
  if constexpr (std::is_same_v<T, TapAndHoldHandTutorial>) {
    circle = Picture("Circle", root->transform(), "ring", WithAlpha(Palette::TextLight, 0.9f));
  }
  // Hand and shadow share this container, so moving it moves both and keeps the gap between them.
  engine::RectTransform* container = engine::UiBuilder::CreateRect("Hand Container", root->transform(), {0.0f, 0.0f});
  engine::Image* shadow = Picture("Shadow", container, "hand_shadow", WithAlpha(Palette::Outline, 0.25f));
  // Ten units left and down, so the shadow shows from beneath the hand, which is created after it.
  shadow->rectTransform()->SetAnchoredPosition({-10.0f, -10.0f});
  engine::Image* hand = Picture("Hand", container, "hand", Palette::TextLight);
  T* tutorial = root->AddComponent<T>();
  tutorial->handImage = hand;
  tutorial->shadowImage = shadow;
  tutorial->handContainer = container;
  AddBubble(tutorial, Palette::Panel, Palette::Text, 28.0f);
  if constexpr (std::is_same_v<T, TapAndHoldHandTutorial>) tutorial->circleImage = circle;
  if constexpr (std::is_same_v<T, EightSlideHandTutorial>) {
    // Has to come before the two loads below, which ask for the resources by the names registered
    // here.
    RegisterFigureEight();
    // The animator sits on the root, where it can find the container by name among the children.
    // The bubble hangs on the root as well, outside the container, so the figure eight does not
    // carry it along.
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetBoneMap(engine::Resources::Load<engine::BoneMap>(kEightBones));
    animator->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>(kEightController));
  }
  return tutorial;
}

// A tutorial of text alone: the same bubble as the hands have, in larger type and with the given
// colours, but no hand images or container set.
template <class T>
T* BannerTemplate(engine::Transform* holder, engine::Color back, engine::Color ink) {
  engine::GameObject* root = TemplateRoot(T::kTypeName, holder, 1.0f);
  T* tutorial = root->AddComponent<T>();
  AddBubble(tutorial, back, ink, 34.0f);
  return tutorial;
}

// Switching off the holder keeps every template below it out of sight and at rest, while the
// templates' own active flags stay on for the copies made from them.
engine::GameObject* Holder(engine::Transform* parent) {
  engine::GameObject* holder = engine::GameObject::Create("Templates", parent);
  holder->SetActive(false);
  return holder;
}

// Makes the part that all feedback panels share. The `content` rectangle is handed back as well as
// stored in the feedback, because callers hang their pictures on it and not on the root.
template <class T>
T* FeedbackRoot(engine::Transform* holder, engine::RectTransform*& content) {
  engine::GameObject* root = TemplateRoot(T::kTypeName, holder, 1.0f);
  content = engine::UiBuilder::CreateRect("Content", root->transform(), {0.0f, 0.0f});
  T* feedback = root->AddComponent<T>();
  feedback->content = content;
  return feedback;
}

// A bold word on a dark rounded backdrop.
template <class T>
T* WordTemplate(engine::Transform* holder, engine::Color ink) {
  engine::RectTransform* content = nullptr;
  T* feedback = FeedbackRoot<T>(holder, content);
  // Created before the word so that it lies behind it.
  engine::Image* back = Picture("Back", content, "pill", WithAlpha(Palette::PanelDark, 0.85f), {320.0f, 92.0f});
  back->SetType(engine::Image::Type::Sliced);
  // The label is 420 wide and the backdrop 320, so a long word has 50 units more on each side
  // before it reaches the label's edge. The text is empty until a popup is given its word.
  engine::Text* word = KitWidgets::Label("Text", content, "", 52.0f, ink, {420.0f, 92.0f}, {0.0f, 2.0f});
  word->SetRaycastTarget(false);
  feedback->textMesh = word;
  return feedback;
}

EmojiFeedback* EmojiTemplate(engine::Transform* holder) {
  engine::RectTransform* content = nullptr;
  auto* feedback = FeedbackRoot<EmojiFeedback>(holder, content);
  // No sprite yet: which face is shown is chosen for each popup.
  feedback->image = Picture("Emoji", content, "", Palette::TextLight, {150.0f, 150.0f});
  const std::pair<const char*, EmojiType> faces[] = {
      {"emoji_beaming", EmojiType::BeamingFace},     {"emoji_heart_eyes", EmojiType::HeartEyes},
      {"emoji_nerd", EmojiType::NerdFace},           {"emoji_party", EmojiType::PartyFace},
      {"emoji_smiling", EmojiType::SmilingFace},     {"emoji_crying", EmojiType::CryingFace},
      {"emoji_rolling_eyes", EmojiType::RollingEyes}, {"emoji_loudly_crying", EmojiType::LoudlyCrying},
      {"emoji_weary", EmojiType::WearyFace},
  };
  // Pairs each sprite with its type. DrillTutorial asks for the crying, loudly crying and weary
  // faces, so those three have to stay in the list.
  for (const auto& [sprite, type] : faces) feedback->emojiSprites.push_back({kit::Sprites::Get(sprite), type});
  return feedback;
}

}  // namespace

engine::Canvas* TutorialContent::BuildTutorialCanvas() {
  engine::Canvas* canvas = KitWidgets::ScreenCanvas("Tutorial Canvas", kTutorialOrder);
  auto* service = canvas->gameObject()->AddComponent<TutorialService>();
  engine::Transform* holder = Holder(canvas->transform())->transform();
  // A braced list is evaluated from left to right, so the templates also stand under the holder in
  // this order.
  service->handTutorialTemplates = {
      HandTemplate<TapHandTutorial>(holder),
      HandTemplate<SlideHandTutorial>(holder),
      HandTemplate<EightSlideHandTutorial>(holder),
      HandTemplate<TapAndHoldHandTutorial>(holder),
      BannerTemplate<HeaderTextTutorial>(holder, WithAlpha(Palette::PanelDark, 0.9f), Palette::TextLight),
      BannerTemplate<TextTutorial>(holder, Palette::Panel, Palette::Text),
  };
  return canvas;
}

engine::Canvas* TutorialContent::BuildFeedbackCanvas() {
  engine::Canvas* canvas = KitWidgets::ScreenCanvas("Feedback Canvas", kFeedbackOrder);
  auto* service = canvas->gameObject()->AddComponent<FeedbackService>();
  engine::Transform* holder = Holder(canvas->transform())->transform();
  service->feedbackTemplates = {
      WordTemplate<TextFeedback>(holder, Palette::TextLight),
      WordTemplate<RuzaduVaved::ColoredTextFeedback>(holder, Palette::TextLight),
      EmojiTemplate(holder),
  };
  return canvas;
}

void TutorialContent::AddLevelCanvasHandler(engine::Canvas* levelCanvas) {
  // Added ahead of the handler, so that the group is already there when the handler wakes.
  levelCanvas->gameObject()->AddComponent<engine::CanvasGroup>();
  levelCanvas->gameObject()->AddComponent<RuzaduVaved::LevelSystem::LevelCanvasHandler>();
  // Under the top bar and the pause button, over the home menu's title while that is up.
  engine::RectTransform* marker = engine::UiBuilder::CreateRect("Header Position", levelCanvas->transform(), {0.0f, 0.0f});
  // On a canvas 960 units high, 240 above the centre is halfway between the centre and the top
  // edge.
  marker->SetAnchoredPosition({0.0f, 240.0f});
  marker->gameObject()->AddComponent<HeaderTextTutorialPosition>();
}

engine::Canvas* TutorialContent::BuildFingerOverlay() {
  engine::Canvas* canvas = KitWidgets::ScreenCanvas("Finger Canvas", kFingerOrder);
  canvas->gameObject()->AddComponent<FingerDebugOptionsHolder>();
  // Makes an empty rectangle pinned to one corner. With both anchors equal and no offset it stays
  // on that corner whatever the canvas size: (0, 0) is the bottom left and (1, 1) the top right.
  auto corner = [canvas](const char* name, engine::Vector2 anchor) {
    engine::RectTransform* rt = engine::UiBuilder::CreateRect(name, canvas->transform(), {0.0f, 0.0f});
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
  };
  engine::RectTransform* bottomLeft = corner("Screen Bottom Left", {0.0f, 0.0f});
  engine::RectTransform* topRight = corner("Screen Top Right", {1.0f, 1.0f});

  engine::GameObject* overlayObject = KitWidgets::FullScreen("Finger", canvas->transform())->gameObject();
  // Kept inactive while the controller is added and its fields are filled, so it does not start up
  // with empty references. The object must be switched on last.
  overlayObject->SetActive(false);
  // Uses the hand's own sprite in the outline colour, unlike the hand templates, which have a
  // separate shadow sprite.
  engine::Image* shadow = Picture("Shadow", overlayObject->transform(), "hand", Palette::Outline);
  engine::Image* hand = Picture("Hand", overlayObject->transform(), "hand", Palette::TextLight);
  auto* overlay = overlayObject->AddComponent<RuzaduVaved::FingerController>();
  overlay->handSprites = {kit::Sprites::Get("hand")};
  overlay->handImage = hand;
  overlay->shadowImage = shadow;
  overlay->screenPosBottomLeft = bottomLeft;
  overlay->screenPosTopRight = topRight;
  // Keeps the overlay's object in place after its start, so it can be switched on later.
  overlay->destroyOnStart = false;
  overlayObject->SetActive(true);
  return canvas;
}

}  // namespace content
