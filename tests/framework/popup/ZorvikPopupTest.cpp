/*
 * Shows popups through the ZorvikPopupHandler of a booted framework and checks their animation,
 * closing order and, for UpdatePopup, the text and store page. Show finds a template by popup type
 * in the handler's settings, or takes a template and a delay directly. A popup is listed in
 * activePopups as soon as it is shown, even while it still waits to appear, and leaves the list
 * when closed. Frames are stepped by hand, so each test decides how far an animation or delay
 * gets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/ZorvikPopupHandler.h"
#include "tests/framework/facade/StartupFixture.h"

using namespace duz::test;
using RuzaduVaved::Framework::Main::Scripts::Popup::UpdatePopup;
using RuzaduVaved::Framework::Popup::ZorvikPopup;
using RuzaduVaved::Framework::Popup::ZorvikPopupHandler;
using RuzaduVaved::Framework::Popup::ZorvikPopupTemplate;

namespace {

// A kind without a background.
class PlainPopup : public ZorvikPopup {
 public:
  void Init() override { ++inits; }
  // Lets a test check that showing the popup called Init exactly once.
  int inits = 0;
};

class PopupTest : public StartupFixture {
 protected:
  // Sets the platform before Boot(), so startup already sees Android. The handler has to exist
  // before its settings can be resolved and given the extra template.
  void SetUp() override {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    handler = Boot();
    popups = handler->PopupHandler();
    auto* popupSettings = handler->Container()->Resolve<ZorvikPopupHandler::Settings>();
    popupSettings->popupTemplates.push_back(ZorvikPopupTemplate::Of<PlainPopup>(engine::Prefab(
        "Plain", [](engine::GameObject& root) {
          // The root is built inactive, so the popup becomes visible only when the handler
          // activates it; the test with a delayed appearance depends on this.
          root.SetActive(false);
          root.AddComponent<PlainPopup>();
        })));
  }
  // Gives the open popups in the order they were shown. Tests that keep this list across a close
  // only compare the pointers afterwards and don't follow them.
  std::vector<ZorvikPopup*> Open() const {
    std::vector<ZorvikPopup*> out;
    for (const auto& p : popups->activePopups()) out.push_back(p.get());
    return out;
  }
  Handler* handler = nullptr;
  ZorvikPopupHandler* popups = nullptr;
};

TEST_F(PopupTest, UpdatePopupAppearsAtOnceSmallThenGrowsPastItsSizeAndFadesItsBackgroundIn) {
  popups->Show<UpdatePopup>();
  ASSERT_EQ(Open().size(), 1u);
  auto* popup = static_cast<UpdatePopup*>(Open()[0]);
  EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->transform()->parent()->gameObject()->name(), "Popups");
  engine::Transform* content = popup->popupContent->transform();
  // The scale starts just above zero, and the background starts fully transparent.
  EXPECT_FLOAT_EQ(content->localScale().x, 0.001f);
  EXPECT_FLOAT_EQ(popup->background->color().a, 0.0f);

  // The largest scale is sampled on each frame because the overshoot past 1 is gone by the end,
  // when the scale has settled at exactly 1.
  float largest = 0.0f;
  for (int i = 0; i < 20; ++i) {
    ctx.Frame();
    largest = std::max(largest, content->localScale().x);
  }
  EXPECT_GT(largest, 1.0f);
  EXPECT_FLOAT_EQ(content->localScale().x, 1.0f);
  EXPECT_NEAR(popup->background->color().a, 0.6f, 1e-5);
}

TEST_F(PopupTest, APopupWithoutBackgroundOnlyScales) {
  popups->Show<PlainPopup>();
  ctx.Frames(20);
  ASSERT_EQ(Open().size(), 1u);
  auto* popup = static_cast<PlainPopup*>(Open()[0]);
  EXPECT_EQ(popup->inits, 1);
  // Here the popup's own transform is scaled, where UpdatePopup scales its separate content
  // object.
  EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.0f);
}

TEST_F(PopupTest, HideClosesTheFirstOpenPopupOfExactlyThatKind) {
  EXPECT_FALSE(popups->Hide<PlainPopup>());
  popups->Show<UpdatePopup>();
  popups->Show<PlainPopup>();
  popups->Show<PlainPopup>();
  std::vector<ZorvikPopup*> before = Open();
  // The type must match exactly: asking for the base class closes nothing, although three popups
  // derived from it are open.
  EXPECT_FALSE(popups->Hide<ZorvikPopup>());
  EXPECT_TRUE(popups->Hide<PlainPopup>());
  // Of update, plain, plain, the older plain one at index 1 goes and the newer at index 2 stays.
  EXPECT_EQ(Open(), (std::vector<ZorvikPopup*>{before[0], before[2]}));
  EXPECT_TRUE(popups->Hide<PlainPopup>());
  EXPECT_EQ(Open(), std::vector<ZorvikPopup*>{before[0]});
}

TEST_F(PopupTest, CloseAllPopupsClosesThemLastFirst) {
  for (int i = 0; i < 3; ++i) popups->Show<PlainPopup>();
  std::vector<ZorvikPopup*> shown = Open();
  std::vector<ZorvikPopup*> closed;
  // The close signal carries the popup, so the order of the signals gives the order of closing.
  auto* bus = handler->Container()->Resolve<engine::SignalBus>();
  bus->Subscribe<RuzaduVaved::Framework::Popup::ZorvikPopupOnCloseSignal>(
      [&closed](const auto& signal) { closed.push_back(signal.ZorvikPopup()); });
  popups->CloseAllPopups();
  EXPECT_EQ(closed, (std::vector<ZorvikPopup*>{shown[2], shown[1], shown[0]}));
  EXPECT_TRUE(popups->activePopups().empty());
  // The list empties at once, but the objects are looked for only after a frame, when their
  // destruction has taken effect.
  ctx.Frame();
  EXPECT_EQ(engine::Object::FindObjectsOfType<PlainPopup>(true).size(), 0u);
}

TEST_F(PopupTest, APopupClosedBeforeItsDelayedAppearanceNeverAppears) {
  // This form brings its own template and a delay of one second. The popup counts as open straight
  // away while its object is still inactive.
  popups->Show(ZorvikPopupTemplate::Of<PlainPopup>(engine::Prefab("Plain", [](engine::GameObject& root) {
                 root.SetActive(false);
                 root.AddComponent<PlainPopup>();
               })),
               1.0f);
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_FALSE(Open()[0]->gameObject()->activeSelf());
  Open()[0]->Close();
  // Two seconds go well past the delay, so an appearance still pending after the close would have
  // happened by now.
  ctx.Seconds(2.0f);
  EXPECT_TRUE(popups->activePopups().empty());
  EXPECT_EQ(engine::Object::FindObjectsOfType<PlainPopup>(true).size(), 0u);
}

TEST_F(PopupTest, AKindWithoutTemplateShowsNothingAndLogsAnError) {
  // No template is registered for this class, so the lookup by type has to fail.
  class Unlisted : public ZorvikPopup {
    void Init() override {}
  };
  popups->Show<Unlisted>();
  EXPECT_TRUE(popups->activePopups().empty());
  EXPECT_TRUE(ctx.log().Has("is not in the popup handler's template list", true));
}

struct StoreCase {
  engine::RuntimePlatform platform;
  std::string url;
};

// GoogleTest finds this function through the argument's namespace and names a failing case by its
// URL instead of dumping bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.url; }

class UpdatePopupStoreTest : public PopupTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(UpdatePopupStoreTest, TheMessageNamesProductVersionAndStoreAndTheButtonOpensTheStorePage) {
  // Replaces the Android setting from SetUp. Platform, store id and remote version are all in
  // place before Show, so the popup finds them whenever it reads them.
  engine::Application::SetPlatform(GetParam().platform);
  handler->FrameworkSettings()->AppleStoreId = "1234567";
  SetRemote("latestAppVersion", "2.0");
  popups->Show<UpdatePopup>();
  ctx.Frame();
  auto* popup = static_cast<UpdatePopup*>(Open()[0]);
  EXPECT_EQ(popup->content->text(), engine::Application::productName() + " 2.0 the store");
  popup->UpdateApp();
  EXPECT_EQ(engine::Browser::lastOpenedUrl(), GetParam().url);
}

// These values are made when the tests are registered, before any fixture exists, so identifier()
// must already give its final value then. The number in the second URL is the AppleStoreId set in
// the test body.
INSTANTIATE_TEST_SUITE_P(
    Platforms, UpdatePopupStoreTest,
    ::testing::Values(StoreCase{engine::RuntimePlatform::Android, "https://play.google.com/store/apps/details?id=" +
                                                                      engine::Application::identifier()},
                      StoreCase{engine::RuntimePlatform::IPhonePlayer, "https://apps.apple.com/us/app/id1234567"}));

class BadMessageTest : public PopupTest {
 protected:
  // Has to happen in the constructor: SetUp boots the scene, and a message changed after that
  // would come too late. The "{0" is not closed before the next brace opens, which makes the text
  // an invalid format.
  BadMessageTest() { scene.updateMessage = "Update {0 now {1}"; }
};

TEST_F(BadMessageTest, AMessageThatIsNoFormatIsShownAsWrittenWithAWarning) {
  popups->Show<UpdatePopup>();
  ctx.Frame();
  auto* popup = static_cast<UpdatePopup*>(Open()[0]);
  EXPECT_EQ(popup->content->text(), "Update {0 now {1}");
  EXPECT_TRUE(ctx.log().Has("The message text is no valid format", true));
}

TEST(UpdatePopupFormat, WellFormedFormats) {
  EXPECT_TRUE(UpdatePopup::IsWellFormedFormat("{0} {1} {2}"));
  // Doubled braces stand for literal ones, and an index may be followed by a width and a format.
  EXPECT_TRUE(UpdatePopup::IsWellFormedFormat("{{literal}} {0,5:F2}"));
  // Rejected in turn: a placeholder left open, a lone closing brace, and an index that is not a
  // number.
  EXPECT_FALSE(UpdatePopup::IsWellFormedFormat("{0"));
  EXPECT_FALSE(UpdatePopup::IsWellFormedFormat("a } b"));
  EXPECT_FALSE(UpdatePopup::IsWellFormedFormat("{x}"));
}

}  // namespace
