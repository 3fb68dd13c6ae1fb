/*
 * Lays four links out along one line of text and checks which taps make the handler ask for the
 * in-app browser. Five taps call OnPointerClick directly with a screen point, while one goes
 * through the input feed and the event system to show that a real finger gets there too. The
 * recorded browser calls are what the test compares.
 */
#include "framework/tracking/CustomLinkHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::GDPR::CustomLinkHandler;

// Headless texts are measured in a monospace estimate: at size 20 each character is 10 pixels
// wide, so the links below sit side by side along the first line.
TEST(CustomLinkHandlerTest, TapsOpenOnlyWebLinksInTheInAppBrowser) {
  duz::test::GameTestContext ctx;
  engine::Screen::SetSize(800, 600);
  auto* canvas = engine::UiBuilder::CreateCanvas("Canvas");
  engine::UiBuilder::CreateEventSystem();
  engine::Text* text = engine::UiBuilder::CreateText(
      "Terms", canvas->rectTransform(),
      "<link=https://example.com/terms>aaaa</link> <link=>bbbb</link> <link=javascript:alert(1)>cccc</link> "
      "<link=HTTP://example.com/p>dddd</link>",
      20, {800, 100});
  text->rectTransform()->SetAnchors({0, 1}, {0, 1});
  text->rectTransform()->SetPivot({0, 1});
  text->rectTransform()->SetAnchoredPosition({0, 0});
  // The finger tap below finds the text by raycast, so the text has to be a raycast target.
  text->SetRaycastTarget(true);
  auto* handler = text->gameObject()->AddComponent<CustomLinkHandler>();
  const float line = 600 - 12;
  // The visible text is "aaaa bbbb cccc dddd", so the links span 0-40, 50-90, 100-140 and 150-190:
  // x 45 falls in a gap, 70 on the empty id, 120 on the javascript link and 700 past the end.
  for (float x : {45.0f, 70.0f, 120.0f, 700.0f}) handler->OnPointerClick(engine::Vector2(x, line));
  EXPECT_TRUE(engine::Browser::Recorded().calls().empty()) << "a gap, an empty id, another scheme, no link";

  // A real tap through the event system reaches the handler.
  engine::InputFeed::FingerDown(0, {15, line});
  ctx.Frame();
  engine::InputFeed::FingerUp(0);
  ctx.Frame();
  handler->OnPointerClick(engine::Vector2(165, line));
  // The upper-case HTTP link opens too: the scheme is matched without regard to case and the
  // address is passed on as written.
  EXPECT_EQ(engine::Browser::Recorded().Lines(),
            (std::vector<std::string>{"OpenInAppBrowser(https://example.com/terms, duzuvorodurid)",
                                      "OpenInAppBrowser(HTTP://example.com/p, duzuvorodurid)"}));
  const auto& page = engine::Browser::openPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->options.insetTop, 0.0f);
  EXPECT_TRUE(page->options.backButtonText.empty());
  EXPECT_FALSE(page->options.hidesTopBar);
}

}  // namespace
