/*
 * Listens to one mini game handler and answers its start and its end with panels made by two
 * services. On start, in early levels, a tapping hand is created over the target; the first later
 * press, or the end of the game, takes it away. On completion a random word or sad face is popped
 * up. A missing service, canvas or panel just means that nothing is shown.
 */
#include "content/tutorials/DrillTutorial.h"

#include <string>

#include "content/kit/ui/Palette.h"
#include "core/levels/DefaultMiniGameHandler.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/feedback/ColoredTextFeedback.h"
#include "ui/feedback/EmojiFeedback.h"
#include "ui/feedback/FeedbackService.h"
#include "ui/tutorials/TapHandTutorial.h"
#include "ui/tutorials/TutorialService.h"

namespace content {

namespace {

using RuzaduVaved::Zorvik;
using namespace RuzaduVaved::FeedbackSystem;
using namespace RuzaduVaved::TutorialSystem;

struct Praise {
  const char* word;
  engine::Color color;
};

const Praise kPraise[] = {
    {"Great!", kit::Palette::Gold},
    {"Perfect!", kit::Palette::Positive},
    {"Awesome!", kit::Palette::Accent},
    {"Nice!", kit::Palette::TextLight},
};

const EmojiType kSadFaces[] = {EmojiType::CryingFace, EmojiType::LoudlyCrying, EmojiType::WearyFace};

// Over the field between the header and the drill card.
constexpr engine::Vector2 kFeedbackPosition{0.0f, 80.0f};

}  // namespace

// The hand, the event tokens and the shown frame are left out: they belong to the original's own
// run, and a copy subscribes for itself in Awake.
DrillTutorial::DrillTutorial(const DrillTutorial& other)
    : engine::Behaviour(other),
      handler(other.handler),
      target(other.target),
      handLevels(other.handLevels),
      fingerOffset(other.fingerOffset) {}

// The copied references still name the original's handler and target, so both go through the clone
// map.
void DrillTutorial::OnCloned(const engine::CloneMap& map) {
  handler = map.Remap(handler.get());
  target = map.Remap(target.get());
}

DrillTutorial* DrillTutorial::AddTo(RuzaduVaved::LevelSystem::DefaultMiniGameHandler* handler,
                                    engine::RectTransform* target) {
  auto* hint = handler->gameObject()->AddComponent<DrillTutorial>();
  hint->handler = handler;
  hint->target = target;
  return hint;
}

void DrillTutorial::Awake() {
  if (!handler) return;
  startToken = handler->OnMiniGameStart().Subscribe([this](auto*) { Started(); });
  completeToken = handler->OnMiniGameComplete().Subscribe([this](auto*, bool isFail) { Completed(isFail); });
}

// The subscribed lambdas hold a bare `this`, so they have to be removed before the component goes.
void DrillTutorial::OnDestroy() {
  if (!handler) return;
  handler->OnMiniGameStart().Unsubscribe(startToken);
  handler->OnMiniGameComplete().Unsubscribe(completeToken);
}

void DrillTutorial::Started() {
  auto* levels = Zorvik::GetService<RuzaduVaved::LevelSystem::LevelService>();
  // With handLevels at 2, level numbers 0 and 1 get the hand and number 2 does not.
  if (!levels || levels->CurrentLevelNumber() >= handLevels || !target) return;
  auto* tutorials = Zorvik::GetService<TutorialService>();
  if (!tutorials || !tutorials->Canvas()) return;
  hand = tutorials->Create<TapHandTutorial>();
  if (!hand) return;
  // Brings the target's world position into the tutorial canvas's own space; with the default
  // offset, a local point of (100, -200) puts the hand at (130, -210).
  engine::Vector3 local = tutorials->Canvas()->transform()->InverseTransformPoint(target->position());
  hand->AppearPosition(engine::Vector2(local.x, local.y) + fingerOffset);
  hand->Appear();
  shownFrame = engine::Time::frameCount();
}

void DrillTutorial::Update() {
  // The press that started the level is not the first touch of the drill.
  if (hand && engine::Time::frameCount() > shownFrame && engine::Input::GetMouseButtonDown(0)) HideHand();
}

// Clearing the reference makes a second call harmless, as when a touch has hidden the hand before
// Completed asks again.
void DrillTutorial::HideHand() {
  if (hand) hand->Disappear();
  hand = nullptr;
}

void DrillTutorial::Completed(bool isFail) {
  HideHand();
  auto* feedback = Zorvik::GetService<FeedbackService>();
  if (!feedback) return;
  if (isFail) {
    auto* face = feedback->Create<EmojiFeedback>();
    if (!face) return;
    // Relies on the integer Range leaving out its upper bound: three faces give an index from 0 to
    // 2.
    face->SetEmoji(kSadFaces[engine::Random::Range(0, static_cast<int>(std::size(kSadFaces)))]);
    face->AppearPosition(kFeedbackPosition);
    face->Appear();
    return;
  }
  auto* word = feedback->Create<RuzaduVaved::ColoredTextFeedback>();
  if (!word) return;
  const Praise& praise = kPraise[engine::Random::Range(0, static_cast<int>(std::size(kPraise)))];
  word->Text(praise.word);
  word->Color(praise.color);
  word->CharacterSpacing(3.0f);
  word->AppearPosition(kFeedbackPosition);
  word->Appear();
}

}  // namespace content
