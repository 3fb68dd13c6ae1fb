/*
 * Flattens a controller into tables linked by index. Compile takes the parameters first and then
 * each layer with its states, transitions and events; parameters, layers and states keep their
 * positions, so an index found in the controller holds in the program too. A name that cannot be
 * resolved is logged and costs only the item that uses it, not the whole compile. The two Find
 * methods later turn hashes into those same indexes.
 */
#include "engine/animation/AnimatorProgram.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine::detail {

namespace {

// Searches just the given layer, so a transition cannot lead into another one.
int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int ParameterIndex(const AnimatorController& c, const std::string& name) {
  for (std::size_t i = 0; i < c.parameters.size(); ++i) {
    if (c.parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Warn(const AnimatorController& c, const std::string& what) {
  Log::Warning("Animator controller '" + c.name() + "': " + what);
}

// Unknown destinations drop the transition; unknown parameters make their condition fail.
bool CompileTransition(const AnimatorController& c, const AnimatorControllerLayer& layer,
                       const AnimatorStateTransition& t, AnimatorProgram::Transition& out) {
  // Resolved first so that a transition leading nowhere is rejected before its conditions are
  // looked at.
  out.destination = StateIndex(layer, t.destinationState);
  if (out.destination < 0) {
    Warn(c, "transition to unknown state '" + t.destinationState + "' in layer '" + layer.name + "'");
    return false;
  }
  for (const auto& cond : t.conditions) {
    int p = ParameterIndex(c, cond.parameter);
    // The condition is kept with index -1, not skipped. Skipping it would loosen the transition:
    // with no other condition and no exit time it would be taken at once.
    if (p < 0) Warn(c, "condition on unknown parameter '" + cond.parameter + "'");
    out.conditions.push_back({cond.mode, p, cond.threshold});
  }
  out.hasExitTime = t.hasExitTime;
  out.exitTime = t.exitTime;
  out.hasFixedDuration = t.hasFixedDuration;
  out.duration = t.duration;
  out.offset = t.offset;
  out.canTransitionToSelf = t.canTransitionToSelf;
  return true;
}

// An empty name means no parameter and gives -1 silently. A misspelled name or one of another type
// also gives -1, after a warning, so the state plays as if none had been named.
int FloatParameter(const AnimatorController& c, const std::string& name) {
  if (name.empty()) return -1;
  int p = ParameterIndex(c, name);
  if (p < 0 || c.parameters[p].type != AnimatorControllerParameterType::Float) {
    Warn(c, "'" + name + "' is not a float parameter");
    return -1;
  }
  return p;
}

}  // namespace

std::shared_ptr<const AnimatorProgram> AnimatorProgram::Compile(const AnimatorController& c) {
  auto program = std::make_shared<AnimatorProgram>();
  for (const auto& p : c.parameters) {
    program->parameters.push_back(
        {Animator::StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  for (std::size_t li = 0; li < c.layers.size(); ++li) {
    const AnimatorControllerLayer& layer = c.layers[li];
    // This reference into a vector holds because no further layer is added until the next turn of
    // the loop.
    Layer& out = program->layers.emplace_back();
    out.name = layer.name;
    out.defaultWeight = li == 0 ? 1.0f : layer.defaultWeight;
    // The first state is the fallback: a misspelled default among three states is logged and
    // leaves index 0, and only a layer without states keeps -1.
    out.defaultState = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
      int d = StateIndex(layer, layer.defaultState);
      if (d >= 0) out.defaultState = d;
      else Warn(c, "unknown default state '" + layer.defaultState + "' in layer '" + layer.name + "'");
    }
    for (const auto& s : layer.states) {
      State& st = out.states.emplace_back();
      st.name = s.name;
      st.shortNameHash = Animator::StringToHash(s.name);
      // The path, such as "Base.Run", tells apart states that share a short name in different
      // layers.
      st.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
      st.tagHash = Animator::StringToHash(s.tag);
      st.length = s.length;
      st.speed = s.speed;
      st.speedParameter = FloatParameter(c, s.speedParameter);
      st.timeParameter = FloatParameter(c, s.timeParameter);
      st.loop = s.loop;
      st.motion = s.motion;
      if (st.motion) out.hasMotion = true;
      for (const auto& t : s.transitions) {
        Transition ct;
        // Destinations are looked up in the controller's layer, which is complete, and not in the
        // half-filled output, so a state may lead to one that comes after it.
        if (CompileTransition(c, layer, t, ct)) st.transitions.push_back(std::move(ct));
      }
      for (const auto& e : s.events) {
        st.events.push_back({e.time, e.functionName, e.floatParameter, e.intParameter, e.stringParameter});
      }
      // Stable, so events at the same time keep their order of adding: A at 0.5, B at 0.2 and C at
      // 0.5 become B, A, C.
      std::stable_sort(st.events.begin(), st.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    for (const auto& t : layer.anyStateTransitions) {
      Transition ct;
      if (CompileTransition(c, layer, t, ct)) out.anyStateTransitions.push_back(std::move(ct));
    }
  }
  return program;
}

int AnimatorProgram::FindParameter(int hash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

// Accepts either hash, and the first state matching by one of them wins. A layer out of range
// gives -1, so callers need not check it beforehand.
int AnimatorProgram::FindState(int layer, int hash) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[layer].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine::detail
