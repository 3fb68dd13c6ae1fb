#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/BaseService.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "ui/feedback/BaseFeedback.h"
#include "ui/feedback/IFeedback.h"

namespace engine {
class Canvas;
}

namespace RuzaduVaved::FeedbackSystem {

// Makes feedback popups of a kind from its templates (popup objects kept inactive) on its own
// canvas unless told otherwise. A popup hides and destroys itself; nobody needs to hide it.
class FeedbackService : public BaseService<FeedbackService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FeedbackSystem.FeedbackService";

  FeedbackService() = default;
  FeedbackService(const FeedbackService& other) : BaseService(other), feedbackTemplates(other.feedbackTemplates) {}

  int ExecutionOrder() const override { return -99; }
  void Initialize() override;

  // Editor data.
  std::vector<engine::Ref<BaseFeedback>> feedbackTemplates;

  engine::Canvas* Canvas();
  const std::vector<engine::Ref<BaseFeedback>>& FeedbackTemplates() const { return feedbackTemplates; }
  // Every live feedback popup of the panel service, in registration order.
  std::vector<IFeedback*> Feedbacks() const;

  // A new popup of kind T with its defaults, drawn above its siblings on `canvas` (else the
  // service's, else the panel service's), from `feedbackTemplate` (else the first template of
  // kind T); null, with an error line, without a template.
  template <class T>
  T* Create(engine::Canvas* canvas = nullptr, BaseFeedback* feedbackTemplate = nullptr) {
    if (!feedbackTemplate) feedbackTemplate = FirstTemplate<T>();
    if (!feedbackTemplate) {
      engine::Log::Error("Feedback template is missing: " + std::string(T::kTypeName));
      return nullptr;
    }
    return dynamic_cast<T*>(Copy(canvas, feedbackTemplate));
  }
  // The live popup of kind T made last, or null.
  template <class T>
  T* Get() const {
    std::vector<IFeedback*> live = Feedbacks();
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
      if (T* found = dynamic_cast<T*>(*it)) return found;
    }
    return nullptr;
  }
  template <class T>
  void Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
    if (T* made = Create<T>()) made->Appear(delay, duration);
  }
  template <class T>
  void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) const {
    if (T* live = Get<T>()) live->Disappear(delay, duration);
  }

 private:
  template <class T>
  BaseFeedback* FirstTemplate() const {
    for (const auto& t : feedbackTemplates) {
      if (dynamic_cast<T*>(t.get())) return t.get();
    }
    return nullptr;
  }
  BaseFeedback* Copy(engine::Canvas* canvas, BaseFeedback* feedbackTemplate);

  engine::Ref<engine::Canvas> canvas;
};

}  // namespace RuzaduVaved::FeedbackSystem
