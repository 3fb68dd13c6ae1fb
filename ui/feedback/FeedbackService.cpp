/*
 * Finds the live feedback popups among the panel service's panels and has that service build new
 * ones from templates, on this object's canvas by default.
 */
#include "ui/feedback/FeedbackService.h"

#include "engine/ui/Canvas.h"
#include "ui/panels/PanelService.h"

namespace RuzaduVaved::FeedbackSystem {

void FeedbackService::Initialize() {
  BaseService::Initialize();
  canvas = GetComponent<engine::Canvas>();
}

engine::Canvas* FeedbackService::Canvas() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  return canvas.get();
}

// The pointers are borrowed from the panel service; without it the list is empty.
std::vector<IFeedback*> FeedbackService::Feedbacks() const {
  std::vector<IFeedback*> out;
  auto* panels = Zorvik::GetService<PanelSystem::PanelService>();
  if (!panels) return out;
  for (const auto& panel : panels->Panels()) {
    if (auto* feedback = dynamic_cast<IFeedback*>(panel.get())) out.push_back(feedback);
  }
  return out;
}

// Gives null without a panel service, which Create's dynamic_cast passes on as null.
BaseFeedback* FeedbackService::Copy(engine::Canvas* under, BaseFeedback* feedbackTemplate) {
  if (!under) under = Canvas();
  auto* panels = Zorvik::GetService<PanelSystem::PanelService>();
  return panels ? panels->Create<BaseFeedback>(under, feedbackTemplate) : nullptr;
}

}  // namespace RuzaduVaved::FeedbackSystem
