/*
 * Computes eased progress for tweens. Evaluate clamps the time, picks a formula by ease and
 * returns a float; the simple curves are written out in its switch, while bounce, elastic and
 * flash eases go through the helpers above it. The helpers expect time already clamped to 0..1.
 * Results may leave 0..1 for the Back and Elastic eases.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kTwoPi = kPi * 2.0;

double OutBounce(double t) {
  // Four parabolas of equal steepness. As n is d squared, the first one reaches 1 exactly at t = 1
  // / d, about 0.364.
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    // Centres the arc on its lowest point, 0.75 at t of about 0.545. Half a width of 0.5 / d adds
    // 0.25, so the arc meets its neighbours at 1; the later arcs work alike with smaller dips.
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// OutBounce run backwards and upside down.
double InBounce(double t) { return 1.0 - OutBounce(1.0 - t); }

// Phase shift of an elastic wave with amplitude a and period p; amplitudes below 1 count as 1.
double ElasticShift(double& a, double p) {
  // a is a reference, so the caller goes on with the raised amplitude as well.
  if (a < 1.0) {
    a = 1.0;
    return p / 4.0;
  }
  // Chosen so that a * sin(-s * 2 pi / p) is -1, which makes the Out curve start at 0 and the In
  // curve end at 1. An amplitude of 1 gives p / 4, the same as the branch above.
  return p / kTwoPi * std::asin(1.0 / a);
}

double InElastic(double t, double a, double p) {
  // The ends are returned exactly because the decaying factor never reaches zero: at t = 0 it
  // would still be 2^-10, about 0.001.
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  if (p <= 0.0) p = 0.3;
  double s = ElasticShift(a, p);
  t -= 1.0;
  return -(a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / p));
}

double OutElastic(double t, double a, double p) {
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  if (p <= 0.0) p = 0.3;
  double s = ElasticShift(a, p);
  return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / p) + 1.0;
}

double InOutElastic(double t, double a, double p) {
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  if (p <= 0.0) p = 0.45;
  double s = ElasticShift(a, p);
  // Maps 0..1 to -1..1, an In half and an Out half; both give 0.5 where they meet at 0.
  t = t * 2.0 - 1.0;
  if (t < 0.0) return -0.5 * (a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / p));
  return 0.5 * a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / p) + 1.0;
}

// Flashes: odd steps rise from 0 to 1, even steps fall back, each shaped by `shape`.
template <class Shape>
double Flashes(double t, double count, double power, Shape shape) {
  int n = static_cast<int>(std::lround(count));
  if (n < 1) n = 1;
  // With 3 flashes, t = 0.5 gives 1.5: step 1, halfway through its fall, so a linear shape yields
  // 0.5.
  double scaled = t * n;
  int step = static_cast<int>(std::floor(scaled));
  // At t = 1 this stays in the last step with local at 1, its end.
  if (step >= n) step = n - 1;
  double local = scaled - step;
  bool rising = step % 2 == 0;
  double base = rising ? shape(local) : 1.0 - shape(local);
  double rest = n % 2 == 1 ? 1.0 : 0.0;  // where the last step ends
  if (power > 0.0) {
    // weakening: pulled towards the resting value as time goes on
    if (power > 1.0) power = 1.0;
    // With power 1 and an odd count, a base of 0.5 at t = 0.5 is pulled halfway to 1, giving 0.75.
    double strength = 1.0 - power * t;
    return rest + (base - rest) * strength;
  }
  if (power < 0.0) {
    // strengthening: small at first, full at the end
    if (power < -1.0) power = -1.0;
    // With power -1 the strength equals t: a quarter at t = 0.25 and full at the end.
    double strength = 1.0 + power * (1.0 - t);
    return base * strength;
  }
  return base;
}
}  // namespace

float Easing::Evaluate(Ease ease, float tIn, float overshootOrAmplitude, float period) {
  double t = tIn < 0.0f ? 0.0 : (tIn > 1.0f ? 1.0 : static_cast<double>(tIn));
  double s = overshootOrAmplitude;
  double p = period;
  // A value without a case below comes out linear.
  double r = t;
  switch (ease) {
    case Ease::Linear:
      r = t;
      break;
    case Ease::InSine:
      r = 1.0 - std::cos(t * kHalfPi);
      break;
    case Ease::OutSine:
      r = std::sin(t * kHalfPi);
      break;
    case Ease::InOutSine:
      r = -0.5 * (std::cos(kPi * t) - 1.0);
      break;
    case Ease::InQuad:
      r = t * t;
      break;
    case Ease::Unset:
    case Ease::OutQuad:
      r = -t * (t - 2.0);
      break;
    case Ease::InOutQuad:
      // Two mirrored halves that meet at 0.5; the other InOut powers are built the same way.
      r = t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
      break;
    case Ease::InCubic:
      r = t * t * t;
      break;
    case Ease::OutCubic: {
      double u = t - 1.0;
      r = u * u * u + 1.0;
      break;
    }
    case Ease::InOutCubic: {
      double u = t - 1.0;
      r = t < 0.5 ? 4.0 * t * t * t : 4.0 * u * u * u + 1.0;
      break;
    }
    case Ease::InQuart:
      r = t * t * t * t;
      break;
    case Ease::OutQuart: {
      double u = t - 1.0;
      r = 1.0 - u * u * u * u;
      break;
    }
    case Ease::InOutQuart: {
      double u = t - 1.0;
      r = t < 0.5 ? 8.0 * t * t * t * t : 1.0 - 8.0 * u * u * u * u;
      break;
    }
    case Ease::InQuint:
      r = t * t * t * t * t;
      break;
    case Ease::OutQuint: {
      double u = t - 1.0;
      r = u * u * u * u * u + 1.0;
      break;
    }
    case Ease::InOutQuint: {
      double u = t - 1.0;
      r = t < 0.5 ? 16.0 * t * t * t * t * t : 16.0 * u * u * u * u * u + 1.0;
      break;
    }
    case Ease::InExpo:
      // The power alone would give about 0.001 at t = 0, so the start is pinned to 0; the other
      // Expo eases pin their ends for the same reason.
      r = t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
      break;
    case Ease::OutExpo:
      r = t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
      break;
    case Ease::InOutExpo:
      if (t <= 0.0) {
        r = 0.0;
      } else if (t >= 1.0) {
        r = 1.0;
      } else if (t < 0.5) {
        r = 0.5 * std::pow(2.0, 20.0 * t - 10.0);
      } else {
        r = 1.0 - 0.5 * std::pow(2.0, -20.0 * t + 10.0);
      }
      break;
    case Ease::InCirc:
      // The clamp on t keeps the root's argument from going negative.
      r = 1.0 - std::sqrt(1.0 - t * t);
      break;
    case Ease::OutCirc: {
      double u = t - 1.0;
      r = std::sqrt(1.0 - u * u);
      break;
    }
    case Ease::InOutCirc: {
      double u = 2.0 * t;
      r = t < 0.5 ? 0.5 * (1.0 - std::sqrt(1.0 - u * u)) : 0.5 * (std::sqrt(1.0 - (u - 2.0) * (u - 2.0)) + 1.0);
      break;
    }
    case Ease::InElastic:
      r = InElastic(t, s, p);
      break;
    case Ease::OutElastic:
      r = OutElastic(t, s, p);
      break;
    case Ease::InOutElastic:
      r = InOutElastic(t, s, p);
      break;
    case Ease::InBack:
      // Negative while (s + 1) * t is below s: with the default overshoot of 1.70158 it dips to
      // about -0.1 near t = 0.42.
      r = t * t * ((s + 1.0) * t - s);
      break;
    case Ease::OutBack: {
      double u = t - 1.0;
      r = u * u * ((s + 1.0) * u + s) + 1.0;
      break;
    }
    case Ease::InOutBack: {
      double k = s * 1.525;
      double u = 2.0 * t;
      if (u < 1.0) {
        r = 0.5 * (u * u * ((k + 1.0) * u - k));
      } else {
        // Shifts the second half to -1..0, so it ends at exactly 1 when u is 0.
        u -= 2.0;
        r = 0.5 * (u * u * ((k + 1.0) * u + k) + 2.0);
      }
      break;
    }
    case Ease::InBounce:
      r = InBounce(t);
      break;
    case Ease::OutBounce:
      r = OutBounce(t);
      break;
    case Ease::InOutBounce:
      r = t < 0.5 ? 0.5 * InBounce(2.0 * t) : 0.5 * OutBounce(2.0 * t - 1.0) + 0.5;
      break;
    case Ease::Flash:
      r = Flashes(t, s, p, [](double x) { return x; });
      break;
    case Ease::InFlash:
      r = Flashes(t, s, p, [](double x) { return x * x; });
      break;
    case Ease::OutFlash:
      r = Flashes(t, s, p, [](double x) { return -x * (x - 2.0); });
      break;
    case Ease::InOutFlash:
      r = Flashes(t, s, p, [](double x) { return x < 0.5 ? 2.0 * x * x : 1.0 - 2.0 * (1.0 - x) * (1.0 - x); });
      break;
  }
  return static_cast<float>(r);
}

}  // namespace engine
