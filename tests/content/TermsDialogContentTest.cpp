/*
 * Checks the terms dialog: it sorts above order 1000, reports the player's choice once, removes
 * itself, and its link opens the terms page of the configured server. The tests find its buttons
 * by object name, press them directly and read the result from the callback or the browser's list
 * of opened pages.
 */
#include "content/TermsDialogContent.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/backend/Application.h"
#include "engine/backend/Browser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/support/GameTestContext.h"

namespace {

using content::TermsDialogContent;

// Returns the first match, or null if no button has the name, so a renamed button shows up as
// null. The true argument includes inactive objects in the search.
engine::Button* ButtonNamed(engine::GameObject* root, const std::string& name) {
  for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) {
    if (b->gameObject()->name() == name) return b;
  }
  return nullptr;
}

TEST(TermsDialogContentTest, TheModalSitsOverTheLoadingScreenAndAnswersOnceThenGoes) {
  duz::test::GameTestContext ctx;
  content::RegisterAll();
  struct Row {
    const char* button;
    bool accepted;
  };
  for (const Row& row : {Row{"Accept Button", true}, Row{"Not Now Button", false}}) {
    // A list and not a flag, because a flag could not tell one answer from two equal ones.
    std::vector<bool> answers;
    engine::GameObject* root = TermsDialogContent::Show([&](bool accepted) { answers.push_back(accepted); });
    // Turns false once the object is destroyed, so it can be tested after the frame, when the raw
    // pointer no longer may be used.
    engine::Ref<engine::GameObject> alive(root);
    EXPECT_GT(root->GetComponent<engine::Canvas>()->sortingOrder(), 1000);
    engine::Button* button = ButtonNamed(root, row.button);
    ASSERT_TRUE(button) << row.button;
    button->Press();
    // The second press comes before any frame has run, as in a quick double tap, and must not add
    // an answer.
    button->Press();
    ctx.Frame();
    EXPECT_EQ(answers, std::vector<bool>{row.accepted}) << row.button;
    EXPECT_FALSE(alive) << "the modal is gone after the answer";
  }
}

TEST(TermsDialogContentTest, TheLinkOpensTheBackEndsTermsPage) {
  duz::test::GameTestContext ctx;
  content::RegisterAll();
  Parlen::Application::SetServerUrl("http://127.0.0.1:1");
  engine::GameObject* root = TermsDialogContent::Show([](bool) {});
  ButtonNamed(root, "Terms Link")->Press();
  ASSERT_EQ(Parlen::Browser::OpenedUrls().size(), 1u);
  EXPECT_EQ(Parlen::Browser::OpenedUrls()[0], "http://127.0.0.1:1/legal/terms");
  // The server setting and the list of opened pages are static and would otherwise carry over into
  // later tests.
  Parlen::Application::ResetForTests();
  Parlen::Browser::ResetForTests();
}

}  // namespace
