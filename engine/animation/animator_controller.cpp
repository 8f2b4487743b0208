/*
 * Builds an animator controller by hand and checks it for mistakes. The Add methods append to the
 * controller's lists and hand back the new element to fill in further, while the Find methods turn
 * names into positions, with -1 for no match. Transitions, conditions and the default state refer
 * to others by name only, so they may be added before the things they name. Validate resolves
 * those names through the same Find methods, which makes it meaningful only once the controller is
 * complete.
 */
#include "engine/animation/animator_controller.h"

#include <cmath>

#include "engine/animation/animation_json.h"
#include "engine/resources/resources.h"

namespace engine {

// Returns the transition itself, so several conditions can be chained in one expression.
AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, std::string parameter,
                                                               float threshold) {
  conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

// The reference points into a vector: finish with it before the next AddTransition on this state,
// which may move the elements.
AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
  transitions.push_back({});
  transitions.back().destinationState = std::move(destination);
  return transitions.back();
}

// A null behaviour is dropped here, so none enters the list by this way.
void AnimatorState::AddBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour) {
  if (behaviour) behaviours.push_back(std::move(behaviour));
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float length, bool loop) {
  states.push_back({});
  AnimatorState& s = states.back();
  s.name = std::move(stateName);
  s.length = length;
  s.loop = loop;
  return s;
}

// As with AddTransition, the reference holds only until the next any-state transition is added to
// this layer.
AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  anyStateTransitions.push_back({});
  anyStateTransitions.back().destinationState = std::move(destination);
  return anyStateTransitions.back();
}

// The first match wins, so of two states with one name the later cannot be found by name.
int AnimatorControllerLayer::FindState(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// A default name that matches no state falls back to state 0, so a layer with states still has
// somewhere to start.
int AnimatorControllerLayer::defaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  int i = FindState(defaultState);
  return i >= 0 ? i : 0;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float weight) {
  layers.push_back({});
  layers.back().name = std::move(layerName);
  layers.back().defaultWeight = weight;
  return layers.back();
}

// Replacing in place keeps the parameter's position, so indexes of the others stay right.
void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  int i = FindParameter(parameter.name);
  if (i >= 0)
    parameters[i] = std::move(parameter);
  else
    parameters.push_back(std::move(parameter));
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
  AddParameter(AnimatorControllerParameter{std::move(parameterName), type});
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(const std::string& layerName) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

// Only reports and changes nothing; an empty result means that no problem was found. One
// transition can add several lines.
std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> problems;
  using Type = AnimatorControllerParameterType;
  auto checkTransition = [&](const AnimatorControllerLayer& layer, const std::string& from,
                             const AnimatorStateTransition& t) {
    const std::string where = "layer '" + layer.name + "', transition " + from + " -> '" + t.destinationState + "'";
    // State names arrive here wrapped in quotes, so a state that is itself called any state does
    // not match this test.
    const bool anyState = from == "any state";
    if (layer.FindState(t.destinationState) < 0) problems.push_back(where + ": no such state");
    if (anyState && t.conditions.empty()) problems.push_back(where + ": needs a condition");
    if (!anyState && !t.hasExitTime && t.conditions.empty())
      problems.push_back(where + ": needs an exit time or a condition");
    if (t.duration < 0) problems.push_back(where + ": negative duration");
    for (const AnimatorCondition& c : t.conditions) {
      int p = FindParameter(c.parameter);
      if (p < 0) {
        problems.push_back(where + ": no parameter '" + c.parameter + "'");
        // Without the parameter there is no type to compare the condition with.
        continue;
      }
      const Type type = parameters[p].type;
      const bool flag = type == Type::Bool || type == Type::Trigger;
      const bool wantsFlag = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
      // Greater on a Bool gives flag true and wantsFlag false, so it is reported; Greater on an
      // Int gives false for both and passes.
      if (flag != wantsFlag)
        problems.push_back(where + ": parameter '" + c.parameter + "' does not suit the condition");
    }
  };
  if (layers.empty()) problems.push_back("no layers");
  for (const AnimatorControllerLayer& layer : layers) {
    if (layer.states.empty()) problems.push_back("layer '" + layer.name + "' has no states");
    // Reported because defaultStateIndex would otherwise quietly start the layer in its first
    // state.
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
      problems.push_back("layer '" + layer.name + "': no default state '" + layer.defaultState + "'");
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      const AnimatorState& s = layer.states[i];
      // FindState gives the first holder of a name. With the same name at 1 and 3, state 1 finds
      // itself and passes, while state 3 gets 1 back and is reported.
      if (layer.FindState(s.name) != static_cast<int>(i))
        problems.push_back("layer '" + layer.name + "': two states named '" + s.name + "'");
      // Written as a negated comparison so that NaN, for which every comparison is false, is
      // caught along with zero and negative lengths.
      if (!(s.length > 0) || std::isinf(s.length))
        problems.push_back("layer '" + layer.name + "', state '" + s.name + "': length must be above 0");
      for (const AnimatorStateTransition& t : s.transitions) checkTransition(layer, "'" + s.name + "'", t);
    }
    for (const AnimatorStateTransition& t : layer.anyStateTransitions) checkTransition(layer, "any state", t);
  }
  return problems;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
  // Comes before the load, so that the animation loaders are registered by the time the resource
  // is asked for.
  RegisterAnimationLoaders();
  return Resources::Load<AnimatorController>(path);
}

}  // namespace engine
