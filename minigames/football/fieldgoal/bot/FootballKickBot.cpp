/*
 * Plays the field-goal kick by tapping its panels. Act takes the first handler that is playing and
 * not complete, and serves whichever panel awaits a tap. Aim and Power work alike: the first call
 * draws a plan, good or bad, and later calls wait out its settle time and tap once the live value
 * meets its target. Both share one patience, reset after a tap, and Act drops the other panel's
 * plan, so a stale plan is not carried into the next attempt.
 */
#include "minigames/football/fieldgoal/bot/FootballKickBot.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameHandler.h"

namespace autoplay {

using RuzaduVaved::FootballKick::FootballKickMiniGameHandler;

namespace {
std::string Fixed(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}
}  // namespace

bool FootballKickBot::Act(BotContext& context) {
  for (FootballKickMiniGameHandler* handler : engine::Object::FindObjectsOfType<FootballKickMiniGameHandler>()) {
    if (!handler->IsPlaying() || handler->IsComplete()) continue;
    if (handler->IsAiming() && handler->DirectionPanelController()) {
      power.planned = false;
      return Aim(context, handler->DirectionPanelController()->CurrentArrowAngle(), handler->DirectionPanelController());
    }
    if (handler->IsChoosingPower() && handler->PowerPanelController()) {
      aim.planned = false;
      return Power(context, handler->PowerPanelController()->FillAmount(), handler->PowerPanelController());
    }
    // The caption, the panels coming in, the flight: the bot watches.
    aim.planned = power.planned = false;
    patience.Reset();
    return true;
  }
  return false;
}

bool FootballKickBot::Aim(BotContext& context, float angle, const engine::Component* panel) {
  if (!aim.planned) {
    aim.planned = true;
    // Skill 0.5 gives 0.35 + 0.3, a 65% chance of a straight aim.
    aim.good = context.Chance(0.35f + 0.6f * context.skill());
    // The arrow moves about 0.08 a frame through the middle, so a window narrower than that
    // could be jumped over.
    aim.target = aim.good ? context.Range(0.1f, 0.45f) : context.Range(0.65f, 0.95f);
    aim.settle = context.Range(0.3f, 1.0f);
  }
  if (!patience.Ready(panel, context.Now(), aim.settle)) return true;
  float size = std::abs(angle);
  // A good target of 0.3 lets -0.5 pass and taps at -0.2; a bad target of 0.8 waits for 0.8 or
  // more on either side.
  if (aim.good ? size > aim.target : size < aim.target) return true;
  context.TapAt(BotContext::ScreenCentre(panel));
  engine::Log::Info("autoplay: field goal aimed at " + Fixed(angle));
  patience.Reset();
  aim.planned = false;
  return true;
}

bool FootballKickBot::Power(BotContext& context, float fill, const engine::Component* panel) {
  if (!power.planned) {
    power.planned = true;
    power.good = context.Chance(0.4f + 0.55f * context.skill());
    power.target = power.good ? context.Range(0.55f, 0.95f) : context.Range(0.1f, 0.45f);
    power.settle = context.Range(0.2f, 0.8f);
  }
  if (!patience.Ready(panel, context.Now(), power.settle)) return true;
  // The target ranges lie on either side of the handler's minimum of 0.5: a good 0.7 taps from 0.7
  // up, a bad 0.3 from 0.3 down.
  if (power.good ? fill < power.target : fill > power.target) return true;
  context.TapAt(BotContext::ScreenCentre(panel));
  engine::Log::Info("autoplay: field goal kicked at power " + Fixed(fill));
  patience.Reset();
  power.planned = false;
  return true;
}

}  // namespace autoplay
