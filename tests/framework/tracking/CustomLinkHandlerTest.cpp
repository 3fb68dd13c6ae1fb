#include "framework/tracking/CustomLinkHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Browser.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::GDPR::CustomLinkHandler;
using RuzaduVaved::Framework::GDPR::IRichTextLinks;

// A text whose links lie side by side along x, 100 pixels each.
class LinkedText : public engine::Behaviour, public IRichTextLinks {
 public:
  std::vector<std::string> links;
  std::string LinkIdAt(const engine::Vector2& p) const override {
    auto i = static_cast<std::size_t>(p.x / 100);
    return p.x >= 0 && i < links.size() ? links[i] : "";
  }
};

TEST(CustomLinkHandlerTest, OpensOnlyWebLinksInTheInAppBrowser) {
  duz::test::GameTestContext ctx;
  auto* go = ctx.Create("Terms");
  go->AddComponent<LinkedText>()->links = {"https://example.com/terms", "", "javascript:alert(1)", "HTTP://example.com/p"};
  auto* handler = go->AddComponent<CustomLinkHandler>();
  for (float x : {-5.0f, 150.0f, 250.0f, 900.0f}) handler->OnPointerClick({x, 10});
  EXPECT_TRUE(engine::Browser::Recorded().calls().empty()) << "outside the links, an empty id or another scheme";
  handler->OnPointerClick({50, 10});
  handler->OnPointerClick({350, 10});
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
