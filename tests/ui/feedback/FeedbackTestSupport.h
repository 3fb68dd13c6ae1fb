/*
 * Builds the scene the feedback tests share: a canvas with its services, and popup templates made
 * in code under an inactive holder. Root makes the parts common to the templates, and TextTemplate
 * and EmojiTemplate add the label or the picture. The service gets the finished templates in one
 * list, and tests then create popups from it and move time on with Seconds.
 */
#pragma once

#include <memory>
#include <string>

#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"
#include "ui/feedback/ColoredTextFeedback.h"
#include "ui/feedback/EmojiFeedback.h"
#include "ui/feedback/FeedbackService.h"
#include "ui/feedback/TextFeedback.h"
#include "ui/panels/PanelService.h"

namespace duz::test {

using namespace RuzaduVaved::FeedbackSystem;

// A canvas with the panel and feedback services and a template of each kind (plain text
// first, so that it is the one a TextFeedback is made from), each a content rectangle with a
// label or a picture. The emoji template knows a beaming and a crying face.
class FeedbackTest {
 public:
  // A power of two has an exact float value, so adding up many steps does not drift.
  static constexpr float kStep = 1.0f / 64.0f;

  FeedbackTest() {
    // The registry outlives a single test, so it is emptied before the services are added and
    // again in the destructor.
    RuzaduVaved::Zorvik::ResetForTests();
    canvas = engine::UiBuilder::CreateCanvas("Canvas");
    canvas->gameObject()->AddComponent<RuzaduVaved::PanelSystem::PanelService>();
    service = canvas->gameObject()->AddComponent<FeedbackService>();
    holder = ctx.Create("Templates", canvas->transform());
    // The holder is switched off before the templates are built, so they are inactive in the scene
    // while their fields are filled.
    holder->SetActive(false);
    beaming = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
    crying = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
    service->feedbackTemplates = {TextTemplate<TextFeedback>(), TextTemplate<RuzaduVaved::ColoredTextFeedback>(),
                                  EmojiTemplate()};
  }
  ~FeedbackTest() { RuzaduVaved::Zorvik::ResetForTests(); }

  template <class T>
  T* TextTemplate() {
    // Root sets this pointer through its reference parameter, so it may be used only after that
    // call.
    engine::RectTransform* content = nullptr;
    T* feedback = Root<T>(content);
    feedback->textMesh = engine::UiBuilder::CreateText("Text", content, "", 40.0f);
    return feedback;
  }

  EmojiFeedback* EmojiTemplate() {
    engine::RectTransform* content = nullptr;
    auto* feedback = Root<EmojiFeedback>(content);
    feedback->image = content->gameObject()->AddComponent<engine::Image>();
    // Just two types have a picture, which lets a test ask for a type that has none.
    feedback->emojiSprites = {{beaming, EmojiType::BeamingFace}, {crying, EmojiType::CryingFace}};
    return feedback;
  }

  void Seconds(float seconds) { ctx.Seconds(seconds, kStep); }
  float Now() const { return static_cast<float>(engine::Time::time()); }

  // Declared first, so it is built before the constructor body creates objects and destroyed after
  // the other members.
  GameTestContext ctx;
  engine::Canvas* canvas = nullptr;
  FeedbackService* service = nullptr;
  engine::GameObject* holder = nullptr;
  // Kept here so that tests can compare a popup's sprite with the very object the template was
  // given.
  std::shared_ptr<engine::Sprite> beaming;
  std::shared_ptr<engine::Sprite> crying;

 private:
  template <class T>
  T* Root(engine::RectTransform*& content) {
    // The canvas group is added to the root before the feedback, and the content is a child of it.
    // Moving, turning and scaling the content therefore leaves the root's own position alone.
    engine::GameObject* root = engine::UiBuilder::CreateRect(std::string(T::kTypeName), holder->transform())->gameObject();
    root->AddComponent<engine::CanvasGroup>();
    content = engine::UiBuilder::CreateRect("Content", root->transform());
    T* feedback = root->AddComponent<T>();
    feedback->content = content;
    return feedback;
  }
};

}  // namespace duz::test
