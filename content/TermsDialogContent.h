#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

// The publisher's terms-of-service dialog as the game shows it: a modal over everything (the
// loading screen included) with the terms' text, a link to read them, and accept and not-now
// buttons. Installed as the back-end client's dialog presenter in the windowed program.
class TermsDialogContent {
 public:
  static constexpr const char* kObjectName = "Terms Dialog";

  static void Install();
  // Builds the modal; `answer` hears once whether the player accepted.
  static engine::GameObject* Show(std::function<void(bool accepted)> answer);
  // The page the link opens: the back-end's terms page.
  static std::string TermsUrl();
};

}  // namespace content
