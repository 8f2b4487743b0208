#pragma once
// Animation assets as JSON: curves, clips and animator controllers. A controller file:
//   { "parameters": [{"name": "click", "type": "trigger"}, {"name": "n", "type": "int", "default": 2}],
//     "clips": { "pulse": { "length": 0.5, "tracks": [...], "events": [...] } },
//     "layers": [{ "name": "Base Layer", "defaultState": "Normal", "states": [
//       { "name": "Normal", "length": 1, "loop": true },
//       { "name": "Click", "clip": "pulse",
//         "transitions": [{"to": "Normal", "exitTime": 1, "duration": 0.1, "fixedDuration": true}] }],
//       "anyStateTransitions": [{"to": "Click", "conditions": [{"parameter": "click", "mode": "if"}]}] }] }
// A state's "clip" names a clip of the file's "clips", or else a clip asset path. A
// clip: "length" (default: its last key or event), "wrapMode", "tracks" of
//   { "path": "Icon", "property": "position|scale|rotation|color|active",
//     "interpolation": "linear|smooth|constant", "keys": [[0, [0, 0, 0]], [0.5, [0, 10, 0]]] }
// and "events" of { "time": 0.5, "function": "OnStepDone", "string": "", "float": 0, "int": 0 }.
// A curve: { "keys": [[t, v] or [t, v, inTangent, outTangent]...], "tangents": "smooth",
//   "preWrapMode": "clamp", "postWrapMode": "pingPong" }.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator_controller.h"

namespace engine {

// Readers for Resources::LoadData and for other modules' data; they throw with the
// offending field named.
void from_json(const nlohmann::json& j, AnimationCurve& curve);
void from_json(const nlohmann::json& j, AnimationClip& clip);

// A controller from its JSON, or nullptr with every problem logged as an error naming
// `source`.
std::shared_ptr<AnimatorController> ParseAnimatorController(const nlohmann::json& j, const std::string& source);

// Makes Resources::Load<AnimatorController> and Resources::Load<AnimationClip> work.
void RegisterAnimationLoaders();

}  // namespace engine
