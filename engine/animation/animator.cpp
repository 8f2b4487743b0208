/*
 * Runs an animator controller for one game object, keeping its parameter values and, for each
 * layer, a current state and the next one during a fade. Advance binds the controller if needed,
 * delivers queued enter and exit notices, steps the layers through time, events and transitions,
 * delivers notices again and writes the blended result. Calls such as Play or SetTrigger change
 * the same run data at once, even from inside a callback. Two counters let the stepping code
 * notice this: resets changes when the binding is dropped, and a layer's generation when its
 * states change.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace engine {

namespace {

// Decides whether a step from `before` to `now`, both in state lengths, satisfies an exit time.
// Without looping the answer stays true once the time is reached, so a transition still waiting
// for its conditions can leave later.
bool ExitTimeReached(double exitTime, double before, double now, bool loop) {
  if (!loop) return now >= exitTime;
  // In a looping state an exit time of 1 or more is crossed once, on the total time played: 1.5 is
  // met only by the step that passes the middle of the second loop.
  if (exitTime >= 1) return before < exitTime && now >= exitTime;
  // Every loop: the pass through exitTime + k for some whole k >= 0.
  const double k = std::floor(now - exitTime);
  // For exit time 0.75, a step from 1.7 to 1.8 gives k = floor(1.05) = 1 against floor(0.95) = 0,
  // so it counts. A step from 1.8 to 1.9 gives 1 against 1 and does not.
  return k >= 0 && k > std::floor(before - exitTime);
}

// A state built in code with no usable length lasts a second, like one without a clip,
// rather than dividing by zero.
float LengthOf(const AnimatorState& state) {
  return state.length > 0 && std::isfinite(state.length) ? state.length : 1.0f;
}

// Where in its clip a state is after `time` seconds.
float ClipTime(const AnimatorState& state, double time) {
  // The state's own length and loop flag decide the wrapping, not the clip's wrap mode, so a state
  // that does not loop plays a looping clip once.
  return WrapClipTime(time, LengthOf(state), state.loop ? WrapMode::Loop : WrapMode::Once);
}

}  // namespace

std::unique_ptr<Component> Animator::Clone() const { return std::make_unique<Animator>(*this); }

void Animator::Awake() { Runtime::Current()->GetService<AnimatorSystem>().Add(this); }

// After an unbind, the next call that needs the controller starts afresh, with default parameter
// values and default states.
void Animator::OnDisable() {
  if (!keepAnimatorStateOnDisable) Unbind();
}

// Drops everything that belongs to the bound controller together, since layers, values and notices
// hold indexes or pointers into it. Pending notices are discarded and no exit notices are queued.
// Counting a reset tells FlushNotices and FireEvents, if one of them is calling out at the time,
// to stop.
void Animator::Unbind() {
  run_->bound.reset();
  run_->layers.clear();
  run_->values.clear();
  run_->notices.clear();
  run_->left.clear();
  run_->sampler.Forget();
  ++run_->resets;
}

// Binds lazily: assigning another controller takes effect at the next call that comes through
// here, which throws away the old run data. Returns false when there is no controller, and does
// nothing when the binding is current.
bool Animator::EnsureBound() {
  if (run_->bound == runtimeAnimatorController) return run_->bound != nullptr;
  Unbind();
  run_->bound = runtimeAnimatorController;
  if (!run_->bound) return false;
  for (const AnimatorControllerParameter& p : run_->bound->parameters)
    run_->values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  run_->layers.resize(run_->bound->layers.size());
  for (std::size_t i = 0; i < run_->layers.size(); ++i) {
    const int li = static_cast<int>(i);
    const AnimatorControllerLayer& layer = run_->bound->layers[i];
    run_->layers[i].def = &layer;
    // The first layer is the base and starts at full weight whatever its default weight says.
    run_->layers[i].weight = i == 0 ? 1.0f : std::clamp(layer.defaultWeight, 0.0f, 1.0f);
    const int s = layer.defaultStateIndex();
    // A layer without a default state stays empty. StepLayer and Sample pass over it until Play or
    // a cross-fade puts a state there.
    if (s < 0) continue;
    run_->layers[i].current = Begin(s, 0);
    Notify(true, li, run_->layers[i].current);
  }
  return true;
}

void Animator::Rebind() {
  Unbind();
  EnsureBound();
}

void Animator::WarnOnce(const std::string& text) {
  // insert reports true only for a text not seen before, so a mistake repeated every frame is
  // logged once. Texts that differ in a name or layer count separately.
  if (warned_->insert(text).second) Log::Warning(text);
}

// Binds first, so a true result means that run_->layers[layer] exists in the current binding. The
// caller's name is used only in the warning.
bool Animator::ValidLayer(int layer, const char* caller) {
  if (!EnsureBound()) {
    WarnOnce("Animator on '" + gameObject()->name + "' has no controller");
    return false;
  }
  if (layer < 0 || layer >= static_cast<int>(run_->layers.size())) {
    WarnOnce("Animator on '" + gameObject()->name + "': " + caller + " of layer " + std::to_string(layer) +
             ", which does not exist");
    return false;
  }
  return true;
}

// Finds a state by name and writes its layer and index. Layer -1 searches the layers in order and
// takes the first match; another number searches that layer alone. The two outputs are also
// written by failed attempts, so they mean something only when the result is true.
bool Animator::ResolveState(const std::string& stateName, int layer, const char* caller, int& layerIndex,
                            int& stateIndex) {
  if (layer != -1 && !ValidLayer(layer, caller)) return false;
  if (!EnsureBound()) {
    WarnOnce("Animator on '" + gameObject()->name + "' has no controller");
    return false;
  }
  const int count = static_cast<int>(run_->layers.size());
  auto find = [&](int li, const std::string& name) {
    stateIndex = run_->bound->layers[li].FindState(name);
    layerIndex = li;
    return stateIndex >= 0;
  };
  for (int li = layer == -1 ? 0 : layer; li < (layer == -1 ? count : layer + 1); ++li) {
    if (find(li, stateName)) return true;
    // "Base Layer.Click" names the layer too.
    const std::string& ln = run_->bound->layers[li].name;
    // With "Base Layer.Click" the layer name has 10 characters, the dot sits at index 10 and the
    // state name starts at 11. The whole name was tried first, so a state whose own name has this
    // form is found as it is.
    if (stateName.size() > ln.size() + 1 && stateName.starts_with(ln) && stateName[ln.size()] == '.' &&
        find(li, stateName.substr(ln.size() + 1)))
      return true;
  }
  WarnOnce("Animator on '" + gameObject()->name + "': " + caller + " of state '" + stateName + "'" +
           (layer == -1 ? std::string() : " on layer " + std::to_string(layer)) + ", which does not exist");
  return false;
}

const AnimatorState& Animator::StateOf(int layer, const Slot& slot) const {
  return run_->layers[layer].def->states[slot.state];
}

AnimatorStateInfo Animator::InfoOf(int layer, const Slot& slot) const {
  if (slot.state < 0) return {};
  const AnimatorState& s = StateOf(layer, slot);
  AnimatorStateInfo info;
  info.name = s.name;
  info.layerName = run_->bound->layers[layer].name;
  // Not wrapped, so it also counts loops: 5 seconds into a 2 second state is 2.5.
  info.normalizedTime = static_cast<float>(slot.time / LengthOf(s));
  info.length = LengthOf(s);
  info.loop = s.loop;
  info.speed = s.speed;
  return info;
}

// Time and event time start out equal, and the flag makes the first step include events placed
// exactly at the starting time. Later steps leave out their starting point, which the step before
// has covered.
Animator::Slot Animator::Begin(int state, double time) { return Slot{state, time, time, true}; }

// Queues the notice instead of calling the behaviours, so none of them runs while slots are being
// changed. The state's info is taken now, which is why Leave must call this before it clears the
// slot.
void Animator::Notify(bool enter, int layer, const Slot& slot) {
  run_->notices.push_back({enter, layer, slot.state, InfoOf(layer, slot)});
}

void Animator::Leave(int layer, Slot& slot) {
  if (slot.state < 0) return;
  Notify(false, layer, slot);
  slot = {};
}

// Makes the incoming state the current one with its clock and event position intact. Only the
// outgoing state gets a notice, because the incoming one was announced when the fade began.
void Animator::FinishTransition(int layer) {
  Layer& l = run_->layers[layer];
  Leave(layer, l.current);
  l.current = l.next;
  l.next = {};
  l.generation++;
}

// Puts a state on a layer, by a fade when there is time for one and by a cut otherwise. During a
// fade both states are active: the new one is entered now and the old one is left only when
// FinishTransition runs.
void Animator::StartTransition(int layer, int state, float seconds, float offsetSeconds) {
  Layer& l = run_->layers[layer];
  if (l.next.state >= 0) {
    // Asking again for the state already being faded in leaves that fade running instead of
    // restarting it.
    if (l.next.state == state) return;
    // A new cross-fade lands the one under way first.
    FinishTransition(layer);
  }
  // Zero, negative and NaN durations all cut. A fade therefore always has a duration above 0,
  // which Sample divides by.
  if (!(seconds > 0)) {
    Leave(layer, l.current);
    l.current = Begin(state, offsetSeconds);
    Notify(true, layer, l.current);
  } else {
    l.next = Begin(state, offsetSeconds);
    l.transitionDuration = seconds;
    l.transitionElapsed = 0;
    Notify(true, layer, l.next);
  }
  l.generation++;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  int li = 0;
  int si = 0;
  if (!ResolveState(stateName, layer, "Play", li, si)) return;
  Layer& l = run_->layers[li];
  // Negative infinity stands for no particular time: a fade into the state is completed at once, a
  // state already playing alone is left running, and otherwise the state starts at 0. With an
  // explicit time the state restarts even if it is the current one.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (l.next.state == si) {
      FinishTransition(li);
      return;
    }
    if (l.current.state == si && l.next.state < 0) return;
    normalizedTime = 0;
  }
  if (std::isnan(normalizedTime)) normalizedTime = 0;
  // Both states have been announced as entered, so both get an exit notice; Leave ignores an empty
  // slot.
  Leave(li, l.current);
  Leave(li, l.next);
  l.current = Begin(si, static_cast<double>(normalizedTime) * LengthOf(run_->bound->layers[li].states[si]));
  Notify(true, li, l.current);
  l.generation++;
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  int li = 0;
  int si = 0;
  if (!ResolveState(stateName, layer, "CrossFade", li, si)) return;
  // Duration and offset are both shares of the destination's length: 0.25 into a 2 second state
  // fades for 0.5 seconds. Transitions in the controller measure their duration by the state being
  // left instead.
  const float length = LengthOf(run_->bound->layers[li].states[si]);
  StartTransition(li, si, normalizedTransitionDuration * length, normalizedTimeOffset * length);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
  int li = 0;
  int si = 0;
  if (!ResolveState(stateName, layer, "CrossFadeInFixedTime", li, si)) return;
  StartTransition(li, si, fixedTransitionDuration, fixedTimeOffset);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
  return InfoOf(layer, run_->layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
  return InfoOf(layer, run_->layers[layer].next);
}

bool Animator::IsInTransition(int layer) {
  return ValidLayer(layer, "IsInTransition") && run_->layers[layer].next.state >= 0;
}

// A query that never warns. The name goes to FindState as given, without the layer prefix that
// ResolveState understands.
bool Animator::HasState(int layer, const std::string& stateName) {
  return EnsureBound() && layer >= 0 && layer < static_cast<int>(run_->layers.size()) &&
         run_->bound->layers[layer].FindState(stateName) >= 0;
}

int Animator::GetLayerIndex(const std::string& layerName) {
  return EnsureBound() ? run_->bound->FindLayer(layerName) : -1;
}

int Animator::layerCount() { return EnsureBound() ? static_cast<int>(run_->layers.size()) : 0; }

float Animator::GetLayerWeight(int layer) {
  return ValidLayer(layer, "GetLayerWeight") ? run_->layers[layer].weight : 0.0f;
}

// The base layer's weight can be set and read back, but Sample uses 1 for it regardless.
void Animator::SetLayerWeight(int layer, float weight) {
  if (ValidLayer(layer, "SetLayerWeight")) run_->layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Finds a parameter and checks its type for the setters and getters. On -1, after a warning,
// setters change nothing and getters return false or 0.
int Animator::ParameterIndex(const std::string& name, Type wanted, const char* caller) {
  if (!EnsureBound()) {
    WarnOnce("Animator on '" + gameObject()->name + "' has no controller");
    return -1;
  }
  const int p = run_->bound->FindParameter(name);
  if (p < 0) {
    WarnOnce("Animator on '" + gameObject()->name + "': " + caller + " of parameter '" + name +
             "', which does not exist");
    return -1;
  }
  const AnimatorControllerParameter& param = run_->bound->parameters[p];
  // GetBool may also read a trigger, while SetBool on one is refused. The caller is turned into a
  // string so that the text is compared and not the pointer.
  const bool readsTrigger = wanted == Type::Bool && param.type == Type::Trigger && std::string(caller) == "GetBool";
  if (param.type != wanted && !readsTrigger) {
    WarnOnce("Animator on '" + gameObject()->name + "': " + caller + " of parameter '" + name +
             "', which is of another type");
    return -1;
  }
  // Parameters added to the controller after it was bound start at their defaults.
  for (std::size_t i = run_->values.size(); i < run_->bound->parameters.size(); ++i) {
    const AnimatorControllerParameter& d = run_->bound->parameters[i];
    run_->values.push_back({d.defaultFloat, d.defaultInt, d.defaultBool});
  }
  // The loop above has given every parameter a value, so the index fits both lists.
  return p;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int p = ParameterIndex(name, Type::Bool, "SetBool"); p >= 0) run_->values[p].b = value;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (int p = ParameterIndex(name, Type::Int, "SetInteger"); p >= 0) run_->values[p].i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (int p = ParameterIndex(name, Type::Float, "SetFloat"); p >= 0) run_->values[p].f = value;
}
// A trigger is stored like a bool and stays raised until a transition that tests it is taken,
// ResetTrigger lowers it or the controller is unbound.
void Animator::SetTrigger(const std::string& name) {
  if (int p = ParameterIndex(name, Type::Trigger, "SetTrigger"); p >= 0) run_->values[p].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int p = ParameterIndex(name, Type::Trigger, "ResetTrigger"); p >= 0) run_->values[p].b = false;
}
bool Animator::GetBool(const std::string& name) {
  int p = ParameterIndex(name, Type::Bool, "GetBool");
  return p >= 0 && run_->values[p].b;
}
int Animator::GetInteger(const std::string& name) {
  int p = ParameterIndex(name, Type::Int, "GetInteger");
  return p >= 0 ? run_->values[p].i : 0;
}
float Animator::GetFloat(const std::string& name) {
  int p = ParameterIndex(name, Type::Float, "GetFloat");
  return p >= 0 ? run_->values[p].f : 0.0f;
}

// All conditions must hold, and an empty list holds at once, so TryTransitions checks for that
// case itself.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    const int p = run_->bound->FindParameter(c.parameter);
    if (p < 0 || p >= static_cast<int>(run_->values.size())) {
      WarnOnce("Animator on '" + gameObject()->name + "': a transition to '" + t.destinationState +
               "' tests parameter '" + c.parameter + "', which does not exist");
      return false;
    }
    const Value& v = run_->values[p];
    const Type type = run_->bound->parameters[p].type;
    // Bools and triggers answer only to If and IfNot, numbers only to the comparing modes. A mode
    // that does not suit the type is simply false, so Less on a bool never lets a transition
    // through.
    const bool flag = type == Type::Bool || type == Type::Trigger;
    const float number = type == Type::Int ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = flag && v.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = flag && !v.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = !flag && number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = !flag && number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = !flag && number == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = !flag && number != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Lowers every trigger the transition tests. Values are shared by all layers, which step in index
// order, so the first layer to take a trigger keeps later ones from seeing it.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    const int p = run_->bound->FindParameter(c.parameter);
    if (p >= 0 && run_->bound->parameters[p].type == Type::Trigger) run_->values[p].b = false;
  }
}

// Takes at most one transition. Those from any state go first, then the current state's own, each
// in list order; a match that cannot be taken lets the search go on. StepLayer calls this only
// when the layer has a current state and no fade under way.
void Animator::TryTransitions(int layer, double previousNormalized, double normalized) {
  const AnimatorControllerLayer& data = *run_->layers[layer].def;
  const int current = run_->layers[layer].current.state;
  const AnimatorState& from = data.states[current];
  auto take = [&](const AnimatorStateTransition& t, bool fromAnyState) {
    const int to = data.FindState(t.destinationState);
    if (to < 0) {
      WarnOnce("Animator on '" + gameObject()->name + "': a transition leads to state '" + t.destinationState +
               "', which does not exist");
      return false;
    }
    if (fromAnyState && to == current && !t.canTransitionToSelf) return false;
    // Comes after the checks that can refuse the transition, so a refusal does not use up the
    // trigger.
    ConsumeTriggers(t);
    const float seconds = t.hasFixedDuration ? t.duration : t.duration * LengthOf(from);
    // A cut clears the current slot at once. Its last position is saved first, because Sample
    // still hands the state just left to the sampler.
    if (!(seconds > 0)) run_->left.emplace_back(layer, run_->layers[layer].current);
    StartTransition(layer, to, seconds, t.offset * LengthOf(data.states[to]));
    return true;
  };
  // Without conditions such a transition would fire on every step, so it is skipped. Its exit time
  // plays no part.
  for (const AnimatorStateTransition& t : data.anyStateTransitions)
    if (!t.conditions.empty() && ConditionsHold(t) && take(t, true)) return;
  for (const AnimatorStateTransition& t : from.transitions) {
    // With an exit time, that must be reached and any conditions must hold as well. Without one
    // there must be at least one condition, so a transition with neither is never taken.
    if (t.hasExitTime ? !ExitTimeReached(t.exitTime, previousNormalized, normalized, from.loop) : t.conditions.empty())
      continue;
    if (ConditionsHold(t) && take(t, false)) return;
  }
}

// Calls the behaviours for the queued notices. False means that a callback destroyed this Animator
// or dropped its binding, and the caller must return without touching its state.
bool Animator::FlushNotices() {
  if (run_->notices.empty()) return true;
  WeakRef<Animator> self(this);
  const int resets = run_->resets;
  const auto controller = run_->bound;
  // Taken out of the queue before any call, so notices that callbacks cause wait for the next
  // flush and do not grow the list being walked.
  const auto batch = std::move(run_->notices);
  run_->notices.clear();
  for (const Notice& n : batch) {
    // Copied: a behaviour may attach others to its state.
    const auto behaviours = controller->layers[n.layer].states[n.state].behaviours;
    for (const auto& b : behaviours) {
      if (n.enter)
        b->OnStateEnter(*this, n.info, n.layer);
      else
        b->OnStateExit(*this, n.info, n.layer);
      // The weak reference is tested first, because run_ can be read only while the Animator
      // exists.
      if (!self || run_->resets != resets) return false;
    }
  }
  return true;
}

// Sends the clip events passed since the last call to the registered handlers. False means the
// Animator or its binding is gone; a mere change of state stops the events but returns true, so
// StepLayer compares the generation itself.
bool Animator::FireEvents(int layer, bool next) {
  Slot& slot = next ? run_->layers[layer].next : run_->layers[layer].current;
  const AnimatorState& state = StateOf(layer, slot);
  const double from = slot.eventTime;
  const double to = slot.time;
  const bool inclusive = slot.eventsFromStart;
  // Moved forward before any handler runs, and also for states without events, so that no stretch
  // of time is covered twice. The slot is not used after this, since a handler may replace it.
  slot.eventTime = to;
  slot.eventsFromStart = false;
  if (!state.clip || state.clip->events().empty()) return true;
  const auto clip = state.clip;  // kept through the events' handlers

  WeakRef<Animator> self(this);
  const int resets = run_->resets;
  const int generation = run_->layers[layer].generation;
  bool alive = true;
  clip->ForEachEventBetween(from, to, inclusive, LengthOf(state), state.loop ? WrapMode::Loop : WrapMode::Once,
                            [&](const AnimationEvent& e) {
                              const bool answered = events_->Dispatch(e);
                              // Must come before the warning, which needs the game object, and
                              // before the generation check, which needs the layer.
                              if (!self || run_->resets != resets) {
                                alive = false;
                                return false;
                              }
                              if (!answered)
                                WarnOnce("Animator on '" + gameObject()->name + "': no function '" + e.functionName +
                                         "' answers an event of clip '" + clip->name + "'");
                              return run_->layers[layer].generation == generation;
                            });
  return alive;
}

// Moves one layer by dt seconds: clocks first, then events, then either the fade or a search for a
// transition. Returns false only when a handler ended the Animator or its binding, and then
// Advance stops too.
bool Animator::StepLayer(int layer, float dt) {
  double before = 0;
  double now = 0;
  {
    // The references live in this block only, because event handlers called below may rebuild the
    // layers.
    Layer& l = run_->layers[layer];
    if (l.current.state < 0) return true;
    const AnimatorState& s = StateOf(layer, l.current);
    before = l.current.time / LengthOf(s);
    l.current.time += static_cast<double>(dt) * s.speed;
    now = l.current.time / LengthOf(s);
    if (l.next.state >= 0) {
      l.next.time += static_cast<double>(dt) * StateOf(layer, l.next).speed;
      // Fades run on the size of the step, so they also finish when playing backwards, and the
      // speeds of the two states do not affect them.
      l.transitionElapsed += std::fabs(dt);
    }
  }
  const int generation = run_->layers[layer].generation;
  if (!FireEvents(layer, false)) return false;
  // A handler has already moved this layer to another state. The times measured above belong to
  // the old one, so transitions wait for the next step.
  if (run_->layers[layer].generation != generation) return true;
  if (run_->layers[layer].next.state >= 0) {
    if (!FireEvents(layer, true)) return false;
    if (run_->layers[layer].generation != generation) return true;
  }
  Layer& l = run_->layers[layer];
  if (l.next.state >= 0) {
    if (l.transitionElapsed >= l.transitionDuration) {
      // Saved before FinishTransition clears it, so that Sample can still pass on the outgoing
      // state's last position. The state that has arrived has its own transitions tested from the
      // next step on.
      run_->left.emplace_back(layer, l.current);
      FinishTransition(layer);
    }
    return true;
  }
  TryTransitions(layer, before, now);
  return true;
}

bool Animator::HasClipToSample() const {
  for (std::size_t i = 0; i < run_->layers.size(); ++i) {
    const Layer& l = run_->layers[i];
    if (l.current.state < 0) continue;
    if (StateOf(static_cast<int>(i), l.current).clip) return true;
    if (l.next.state >= 0 && StateOf(static_cast<int>(i), l.next).clip) return true;
  }
  // A state left during this step still counts, even if the one that replaced it has no clip.
  for (const auto& [layer, slot] : run_->left)
    if (StateOf(layer, slot).clip) return true;
  return false;
}

void Animator::Sample() {
  // Many interface animators rest in states without a clip: nothing to write.
  if (!HasClipToSample()) {
    run_->left.clear();
    return;
  }
  run_->sampler.Begin(*gameObject());
  for (std::size_t i = 0; i < run_->layers.size(); ++i) {
    const int li = static_cast<int>(i);
    const Layer& l = run_->layers[i];
    const float weight = i == 0 ? 1.0f : l.weight;
    if (weight <= 0 || l.current.state < 0) continue;
    run_->sampler.BeginLayer(weight);
    // A fade 0.05 seconds into 0.2 gives 0.25, so the current state gets 0.75 of the layer and the
    // next one 0.25.
    const float progress =
        l.next.state >= 0 ? std::clamp(l.transitionElapsed / l.transitionDuration, 0.0f, 1.0f) : 0.0f;
    auto add = [&](const Slot& slot, float w) {
      const AnimatorState& s = StateOf(li, slot);
      if (s.clip) run_->sampler.Add(s.clip, ClipTime(s, slot.time), w);
    };
    add(l.current, 1 - progress);
    if (l.next.state >= 0) add(l.next, progress);
    // States left in this step go in after the active ones and through Fill, which takes no
    // weight, at the time they had reached.
    for (const auto& [leftLayer, slot] : run_->left) {
      if (leftLayer != li) continue;
      const AnimatorState& s = StateOf(li, slot);
      if (s.clip) run_->sampler.Fill(s.clip, ClipTime(s, slot.time));
    }
  }
  run_->left.clear();
  run_->sampler.Apply();
}

void Animator::Advance(float seconds) {
  // No copy of the controller is kept here: callbacks run only in FlushNotices and
  // FireEvents, which hold what they use, and anything that lets the controller go
  // (Unbind) counts a reset, on which every step stops.
  if (!EnsureBound()) return;
  run_->left.clear();
  // Enter and exit notices from binding, or from calls made since the last step, go out before
  // time moves.
  if (!FlushNotices()) return;
  const float dt = seconds * speed;
  for (std::size_t i = 0; i < run_->layers.size(); ++i)
    if (!StepLayer(static_cast<int>(i), dt)) return;
  // Delivers what this step caused before sampling, so a state change made by a behaviour already
  // shows in the result. Notices from that change wait for the next Advance.
  if (FlushNotices()) Sample();
}

}  // namespace engine
