/*
 * Keeps the popup's word apart from its label: both setters change only the string, and PreAppear
 * writes it to the label.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/feedback/BaseFeedback.h"

namespace engine {
class Text;
}

namespace RuzaduVaved::FeedbackSystem {

// A word that pops up ("Perfect").
class TextFeedback : public BaseFeedback {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FeedbackSystem.TextFeedback";

  TextFeedback() = default;
  // The word is not copied, so a copy starts with "Feedback"; textMesh is the source's label until
  // OnCloned remaps it.
  TextFeedback(const TextFeedback& other) : IPanel(other), BaseFeedback(other), textMesh(other.textMesh) {}
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::Text> textMesh;

  const std::string& Text() const { return text; }
  void Text(std::string value) { text = std::move(value); }
  void SetText(std::string value) { text = std::move(value); }

  void SetDefaults() override;

 protected:
  void PreAppear() override;

  std::string text = "Feedback";
};

}  // namespace RuzaduVaved::FeedbackSystem
