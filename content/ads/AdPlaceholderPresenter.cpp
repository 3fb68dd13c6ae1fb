#include "content/ads/AdPlaceholderPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/ui/Palette.h"
#include "content/widgets/KitWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/max/MaxAdFormat.h"
#include "engine/sdk/max/MaxFullscreenAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace content {

namespace {
using kit::Palette;
using engine::Vector2;

constexpr float kCardWidth = 460.0f;
constexpr float kCardHeight = 560.0f;
// Width of the full progress bar; the fill runs from kBarHeight up to this.
constexpr float kBarWidth = 360.0f;
constexpr float kBarHeight = 26.0f;

bool IsRewarded(const engine::MaxFullscreenAd& ad) { return ad.format() == engine::MaxAdFormat::Rewarded; }
// Rounds up, so 2.3 seconds left reads as 3 and 0 appears only at the end. The small subtraction
// absorbs floating point error: 3.0000001 still gives 3, not 4.
int WholeSeconds(double seconds) { return static_cast<int>(std::ceil(seconds - 1e-6)); }

engine::Image* Pill(std::string name, engine::Transform* parent, engine::Color color, Vector2 size, Vector2 position) {
  engine::Image* pill = engine::UiBuilder::CreatePanel(std::move(name), parent, color, size);
  pill->SetSprite("pill");
  pill->SetType(engine::Image::Type::Sliced);
  // The position counts from the panel's initial anchors, so callers that move the anchors set the
  // position again afterwards.
  pill->rectTransform()->SetAnchoredPosition(position);
  pill->SetRaycastTarget(false);
  return pill;
}
}  // namespace

void AdPlaceholderPresenter::Build() {
  // The canvas pointer doubles as the "already built" mark, which makes repeated calls harmless.
  if (canvas_) return;
  engine::Canvas* canvas = KitWidgets::ScreenCanvas("Ad Placeholder", kSortingOrder);
  // The canvas has to outlive scene changes, because the widget pointers kept here are built once
  // and reused.
  engine::Object::DontDestroyOnLoad(canvas->gameObject());
  canvas_ = canvas;
  engine::RectTransform* root = KitWidgets::FullScreen("Ads", canvas->transform());
  BuildBanner(root);  // under the full-screen ad, which covers it
  BuildFullscreen(root);
}

void AdPlaceholderPresenter::BuildFullscreen(engine::RectTransform* root) {
  // The ad itself, over the whole screen: a tap anywhere on it that no button takes is a click.
  engine::Button* area = engine::UiBuilder::CreateButton("Fullscreen Ad", root, "", {540.0f, 960.0f});
  engine::RectTransform* screen = area->rectTransform();
  // Stretching to the parent replaces the size passed at creation.
  screen->FillParent();
  area->GetComponent<engine::Image>()->SetColor(Palette::Background);
  if (auto* label = area->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  area->SetTransition(engine::Selectable::Transition::None);
  // The handler looks up shown_ at the moment of the tap, so one subscription serves each ad in
  // turn, and a tap with no ad shown does nothing.
  area->onClick().Subscribe([this] {
    if (shown_) shown_->Click();
  });
  adArea_ = area;
  fullscreen_ = area->gameObject();

  engine::Image* badge = Pill("Ad Badge", screen, Palette::Gold, {76.0f, 44.0f}, {0.0f, 0.0f});
  badge->rectTransform()->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // Measured from the top left corner set as anchor: 64 to the right and 56 down.
  badge->rectTransform()->SetAnchoredPosition({64.0f, -56.0f});
  KitWidgets::Label("Text", badge->transform(), "AD", 24.0f, Palette::Text, {76.0f, 44.0f}, {0.0f, 0.0f});

  engine::Image* card = KitWidgets::Card("Card", screen, {kCardWidth, kCardHeight}, {0.0f, 20.0f}, Palette::Panel);
  // The card takes no taps itself, leaving them to the ad area behind it.
  card->SetRaycastTarget(false);
  engine::Image* disc = KitWidgets::Icon("Icon Disc", card->transform(), "circle", Palette::Primary, 150.0f,
                                         {0.0f, 150.0f});
  icon_ = KitWidgets::Icon("Icon", disc->transform(), "icon_play", Palette::TextLight, 84.0f, {0.0f, 0.0f});
  title_ = KitWidgets::Label("Title", card->transform(), "", 40.0f, Palette::Text, {420.0f, 56.0f}, {0.0f, 30.0f});
  placement_ = KitWidgets::Label("Placement", card->transform(), "", 24.0f, Palette::TextMuted, {420.0f, 34.0f},
                                 {0.0f, -22.0f}, false);
  network_ = KitWidgets::Label("Network", card->transform(), "", 20.0f, Palette::TextMuted, {420.0f, 30.0f},
                               {0.0f, -58.0f}, false);

  engine::Image* track = engine::UiBuilder::CreatePanel("Progress", card->transform(), Palette::PanelMuted,
                                                        {kBarWidth, kBarHeight});
  track->SetSprite("bar_back");
  track->SetType(engine::Image::Type::Sliced);
  track->SetRaycastTarget(false);
  track->rectTransform()->SetAnchoredPosition({0.0f, -120.0f});
  engine::Image* fill = engine::UiBuilder::CreatePanel("Fill", track->transform(), Palette::Positive,
                                                       {kBarHeight, kBarHeight});
  fill->SetSprite("bar_fill");
  fill->SetType(engine::Image::Type::Sliced);
  fill->SetRaycastTarget(false);
  // Anchor and pivot sit at the left middle, so when Refresh changes the width the bar grows to
  // the right only.
  fill->rectTransform()->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  fill->rectTransform()->SetPivot({0.0f, 0.5f});
  fill->rectTransform()->SetAnchoredPosition({0.0f, 0.0f});
  progress_ = fill;
  hint_ = KitWidgets::Label("Hint", card->transform(), "", 22.0f, Palette::Text, {420.0f, 60.0f}, {0.0f, -195.0f});

  // Top right: the countdown while it runs, then (or, for a rewarded video, beside it) the close button.
  engine::Image* timer = KitWidgets::Icon("Countdown", screen, "circle", Palette::PanelDark, 76.0f, {0.0f, 0.0f});
  timer->rectTransform()->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  // The centres of countdown and close button are 94 apart and both are 76 wide, which leaves a
  // gap of 18 when a rewarded video shows them together.
  timer->rectTransform()->SetAnchoredPosition({-150.0f, -56.0f});
  countdownBadge_ = timer->gameObject();
  countdown_ = KitWidgets::Label("Seconds", timer->transform(), "", 30.0f, Palette::TextLight, {76.0f, 76.0f},
                                 {0.0f, 0.0f});

  engine::Button* close = engine::UiBuilder::CreateButton("Close", screen, "", {76.0f, 76.0f});
  close->rectTransform()->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  close->rectTransform()->SetAnchoredPosition({-56.0f, -56.0f});
  close->SetTransition(engine::Selectable::Transition::Scale);
  auto* face = close->GetComponent<engine::Image>();
  face->SetSprite("circle");
  face->SetColor(Palette::Panel);
  if (auto* label = close->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  KitWidgets::Icon("Cross", close->transform(), "icon_close", Palette::Text, 40.0f, {0.0f, 0.0f});
  // This only asks the ad to close; the screen is hidden in Closed.
  close->onClick().Subscribe([this] {
    if (shown_) shown_->Close();
  });
  close_ = close;
  screen->gameObject()->SetActive(false);
}

// Anchored along the bottom edge with the pivot at the bottom, the strip spans the full width and
// grows upwards. The height of 50 is a starting value that BannerChanged replaces.
void AdPlaceholderPresenter::BuildBanner(engine::RectTransform* root) {
  engine::RectTransform* strip = engine::UiBuilder::CreateRect("Banner", root);
  strip->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  strip->SetPivot({0.5f, 0.0f});
  strip->SetAnchoredPosition({0.0f, 0.0f});
  strip->SetSizeDelta({0.0f, 50.0f});
  banner_ = strip->gameObject();
  engine::Image* background = engine::UiBuilder::CreatePanel("Background", strip, engine::Color::clear());
  background->rectTransform()->FillParent();
  bannerBackground_ = background;

  // Content is kept apart from the background so that it can be hidden on its own while no banner
  // is loaded.
  engine::RectTransform* content = KitWidgets::FullScreen("Content", strip);
  bannerContent_ = content->gameObject();
  engine::Image* badge = Pill("Ad Badge", content, Palette::Gold, {52.0f, 28.0f}, {0.0f, 0.0f});
  badge->rectTransform()->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  badge->rectTransform()->SetAnchoredPosition({40.0f, 0.0f});
  KitWidgets::Label("Text", badge->transform(), "AD", 16.0f, Palette::Text, {52.0f, 28.0f}, {0.0f, 0.0f});
  engine::Image* disc = KitWidgets::Icon("Icon Disc", content, "circle", Palette::Accent, 40.0f, {0.0f, 0.0f});
  disc->rectTransform()->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  disc->rectTransform()->SetAnchoredPosition({100.0f, 0.0f});
  KitWidgets::Icon("Icon", disc->transform(), "icon_football", Palette::TextLight, 26.0f, {0.0f, 0.0f});
  engine::Text* text = KitWidgets::Label("Text", content, "Test banner", 22.0f, Palette::Text, {300.0f, 40.0f},
                                         {0.0f, 0.0f});
  text->rectTransform()->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  text->rectTransform()->SetAnchoredPosition({280.0f, 0.0f});
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::Image* install = Pill("Install", content, Palette::Positive, {96.0f, 36.0f}, {0.0f, 0.0f});
  install->rectTransform()->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  install->rectTransform()->SetAnchoredPosition({-64.0f, 0.0f});
  KitWidgets::Label("Text", install->transform(), "Open", 18.0f, Palette::TextLight, {96.0f, 36.0f}, {0.0f, 0.0f});
  strip->gameObject()->SetActive(false);
}

void AdPlaceholderPresenter::Opened(engine::MaxFullscreenAd& ad) {
  Build();
  // Only a pointer is kept, so the ad must stay alive until Closed clears it.
  shown_ = &ad;
  bool rewarded = IsRewarded(ad);
  title_->SetText(rewarded ? "Rewarded video" : "Interstitial ad");
  const std::string& where = ad.info().placement;
  placement_->SetText("Placement: " + (where.empty() ? std::string("(none)") : where));
  network_->SetText(ad.info().networkName + " test ad");
  icon_->SetSprite(rewarded ? "icon_video" : "icon_play");
  // The disc has no field of its own, so it is reached as the icon's parent; putting another
  // object between them would recolour the wrong one.
  if (auto* disc = icon_->transform()->parent()) {
    if (auto* image = disc->gameObject()->GetComponent<engine::Image>()) {
      image->SetColor(rewarded ? Palette::Special : Palette::Primary);
    }
  }
  // Filling the widgets before activating the screen keeps the previous ad's countdown and hint
  // from showing.
  Refresh(ad);
  fullscreen_->SetActive(true);
  fullscreen_->transform()->SetAsLastSibling();
}

void AdPlaceholderPresenter::Update(engine::MaxFullscreenAd& ad) {
  shown_ = &ad;
  Refresh(ad);
}

// Holds no timing of its own and can run any number of times; before the widgets exist it does
// nothing.
void AdPlaceholderPresenter::Refresh(const engine::MaxFullscreenAd& ad) {
  if (!fullscreen_) return;
  bool done = ad.closable();
  bool rewarded = IsRewarded(ad);
  double length = ad.length();
  // An ad without a length counts as complete, which also avoids a division by zero. With 7.5 of
  // 30 seconds elapsed this is 0.25, a bar 90 wide.
  float done01 = length > 0.0 ? static_cast<float>(std::min(1.0, ad.elapsed() / length)) : 1.0f;
  // A capsule no shorter than it is high, so its round ends keep their shape.
  progress_->gameObject()->SetActive(done01 > 0.0f);
  // At 5 percent the plain width would be 18, so the minimum of 26 applies. An empty bar is hidden
  // above because this minimum would still draw it.
  progress_->rectTransform()->SetSizeDelta({std::max(kBarHeight, kBarWidth * done01), kBarHeight});
  countdownBadge_->SetActive(!done);
  countdown_->SetText(std::to_string(WholeSeconds(ad.remaining())));
  // A rewarded video can be closed from the start, at the cost of the reward; an interstitial gets
  // its button only once it is closable.
  close_->gameObject()->SetActive(done || rewarded);
  if (rewarded) {
    // The hint follows the granted reward rather than the countdown, so it promises nothing the ad
    // has not given.
    hint_->SetText(ad.rewardGranted() ? "Reward earned! Close the video to collect it."
                                      : "Watch to the end to earn the reward.\nClosing now gives no reward.");
    hint_->SetColor(ad.rewardGranted() ? Palette::PositiveDark : Palette::Text);
  } else {
    hint_->SetText(done ? "Tap the cross to close the ad."
                        : "The ad can be closed in " + std::to_string(WholeSeconds(ad.remaining())) + " s.");
    hint_->SetColor(Palette::Text);
  }
}

void AdPlaceholderPresenter::Closed(const engine::MaxFullscreenAd&) {
  // Clearing the pointer turns later taps into no-ops and drops the reference to an ad that may be
  // going away.
  shown_ = nullptr;
  if (fullscreen_) fullscreen_->SetActive(false);
}

void AdPlaceholderPresenter::BannerChanged(const engine::MaxBannerView& view) {
  Build();
  bool visible = view.visible && !view.destroyed;
  banner_->SetActive(visible);
  // A hidden or destroyed banner needs no layout; the steps below run again on the next change
  // that shows it.
  if (!visible) return;
  // The height arrives in screen pixels and the canvas works in scaled units: 150 pixels at scale
  // 3 give 50. A scale that is not positive falls back to 1.
  float scale = canvas_->scaleFactor() > 0.0f ? canvas_->scaleFactor() : 1.0f;
  banner_->GetComponent<engine::RectTransform>()->SetSizeDelta({0.0f, view.heightPixels / scale});
  bannerBackground_->SetColor(view.backgroundColor);
  // Until the banner has loaded, only its background colour is seen.
  bannerContent_->SetActive(view.loaded);
}

}  // namespace content
