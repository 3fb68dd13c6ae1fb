#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {
struct EaseCase {
  Ease ease;
  std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

constexpr float kT[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
}  // namespace

// Reference values worked out from the closed forms (s = 1.70158 overshoot; elastic amplitude
// 1.70158, period 0.3, or 0.45 in-out; bounce 7.5625 / 2.75), not from the code under test.
TEST(Easing, NamedEasesMatchTheirClosedForms) {
  const EaseCase cases[] = {
      {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
      {Ease::InSine, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},      // 1 - cos(t pi/2)
      {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},      // sin(t pi/2)
      {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},          // (1 - cos(pi t)) / 2
      {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},                  // t^2
      {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},                 // 1 - (1-t)^2
      {Ease::Unset, {0, 0.4375f, 0.75f, 0.9375f, 1}},                   // the default, OutQuad
      {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},                  // 2t^2 | 1 - 2(1-t)^2
      {Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},            // t^3
      {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},           // 1 - (1-t)^3
      {Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},               // 4t^3 | 1 - 4(1-t)^3
      {Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},        // t^4
      {Ease::OutQuart, {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},        // 1 - (1-t)^4
      {Ease::InOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1}},             // 8t^4 | 1 - 8(1-t)^4
      {Ease::InQuint, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},     // t^5
      {Ease::OutQuint, {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},       // 1 - (1-t)^5
      {Ease::InOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1}},           // 16t^5 | 1 - 16(1-t)^5
      {Ease::InExpo, {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},       // 2^(10(t-1))
      {Ease::OutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},        // 1 - 2^(-10t)
      {Ease::InOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1}},            // 2^(20t-10)/2 | 1 - 2^(10-20t)/2
      {Ease::InCirc, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},      // 1 - sqrt(1 - t^2)
      {Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},      // sqrt(1 - (t-1)^2)
      {Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
      {Ease::InElastic, {0, -0.005524272f, -0.05288374f, -0.1223789f, 1}},
      {Ease::OutElastic, {0, 0.7008444f, 0.9783663f, 1.005524f, 1}},
      {Ease::InOutElastic, {0, 0.02579667f, 0.5f, 1.001858f, 1}},
      {Ease::InBack, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},    // t^2((s+1)t - s)
      {Ease::OutBack, {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
      {Ease::InOutBack, {0, -0.09968184f, 0.5f, 1.099682f, 1}},         // s * 1.525
      {Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
      {Ease::OutBounce, {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
      {Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(Easing::Evaluate(c.ease, kT[i]), c.at[i], 2e-6f) << "ease " << static_cast<int>(c.ease) << " t " << kT[i];
    }
  }
}

// Flashes: odd steps rise 0 -> 1, even steps fall back, each shaped like the ease's base curve.
TEST(Easing, FlashesRiseAndFallTheGivenNumberOfTimes) {
  struct FlashCase {
    Ease ease;
    float flashes;
    float power;
    std::array<float, 5> at;
  };
  const FlashCase cases[] = {
      {Ease::Flash, 3, 0, {0, 0.75f, 0.5f, 0.25f, 1}},
      {Ease::Flash, 2, 0, {0, 0.5f, 1, 0.5f, 0}},  // an even count ends back at the start
      {Ease::InFlash, 3, 0, {0, 0.5625f, 0.75f, 0.0625f, 1}},
      {Ease::OutFlash, 3, 0, {0, 0.9375f, 0.25f, 0.4375f, 1}},
      {Ease::InOutFlash, 3, 0, {0, 0.875f, 0.5f, 0.125f, 1}},
      {Ease::InOutFlash, 2, 0, {0, 0.5f, 1, 0.5f, 0}},
      // weakening: pulled towards the resting value by power * t
      {Ease::Flash, 3, 0.5f, {0, 0.78125f, 0.625f, 0.53125f, 1}},
      // strengthening: scaled by 1 - |power| (1 - t)
      {Ease::Flash, 3, -0.5f, {0, 0.46875f, 0.375f, 0.21875f, 1}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(Easing::Evaluate(c.ease, kT[i], c.flashes, c.power), c.at[i], 1e-6f)
          << "ease " << static_cast<int>(c.ease) << " flashes " << c.flashes << " power " << c.power << " t " << kT[i];
    }
  }
}

TEST(Easing, OvershootAmplitudeAndPeriodChangeTheShape) {
  // (t-1)^2 ((s+1)(t-1) + s) + 1 with s = 2.5
  EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.25f, 2.5f), 0.9296875f, 1e-6f);
  EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 2.5f), 1.1875f, 1e-6f);
  // amplitude 1 (phase p/4), period 0.5: 2^(-10t) sin((t - p/4) 2pi/p) + 1
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 1.0f, 0.5f), 1.1767767f, 1e-6f);
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.75f, 1.0f, 0.5f), 1.0055243f, 1e-6f);
  // outside 0..1 the progress is clamped
  EXPECT_EQ(Easing::Evaluate(Ease::InCirc, 1.5f), 1.0f);
  EXPECT_EQ(Easing::Evaluate(Ease::OutCirc, -0.5f), 0.0f);
}
