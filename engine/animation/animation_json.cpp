/*
 * Turns parsed JSON into animation curves, clips and animator controllers, and registers the
 * loaders that do so for asset paths. Small readers each handle one level of the data and throw on
 * the first bad value, while InContext adds the place as the exception passes outwards. The two
 * from_json functions let those exceptions reach their caller; ParseAnimatorController and the
 * clip loader catch them, log them and return nullptr. A controller's clips are read ahead of its
 * layers, because states look clips up by name, and Validate checks the result once it is
 * complete.
 */
#include "engine/animation/animation_json.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

using nlohmann::json;

// Runs `read`, prefixing any failure with where it happened.
template <class F>
void InContext(const std::string& where, F&& read) {
  try {
    read();
  } catch (const std::exception& e) {
    // Calls nest, so places are added from the inside out: a track without keys in the clip
    // "pulse" ends as "clip 'pulse': track 0: a track needs keys". The JSON library's exceptions
    // derive from std::exception and get the same treatment.
    throw std::runtime_error(where + ": " + e.what());
  }
}

std::string Lower(std::string s) {
  // tolower is undefined for most negative values, so the lambda takes an unsigned char, which
  // keeps bytes above 127 in range where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The value of an enumerated field, matched without regard to case.
template <class E>
E Pick(const json& j, const char* field, const std::vector<std::pair<const char*, E>>& names, E fallback) {
  // Only an absent field gives the fallback. A misspelt name throws below, and a value that is not
  // a string makes get throw.
  if (!j.contains(field)) return fallback;
  const std::string given = j.at(field).get<std::string>();
  for (const auto& [name, value] : names)
    if (Lower(name) == Lower(given)) return value;
  // The message lists what is accepted, for example "interpolation 'cubic' is not one of linear,
  // smooth, constant".
  std::string known;
  for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
  throw std::runtime_error(std::string(field) + " '" + given + "' is not one of " + known);
}

WrapMode ReadWrapMode(const json& j, const char* field, WrapMode fallback) {
  return Pick<WrapMode>(j, field,
                        {{"default", WrapMode::Default},
                         {"once", WrapMode::Once},
                         {"clamp", WrapMode::Clamp},
                         {"loop", WrapMode::Loop},
                         {"pingPong", WrapMode::PingPong},
                         {"clampForever", WrapMode::ClampForever}},
                        fallback);
}

TangentMode ReadTangentMode(const json& j, const char* field, TangentMode fallback) {
  return Pick<TangentMode>(
      j, field, {{"linear", TangentMode::Linear}, {"smooth", TangentMode::Smooth}, {"constant", TangentMode::Constant}},
      fallback);
}

ClipTrack ReadTrack(const json& j) {
  // Checked here because Pick would otherwise turn a missing property into a position track
  // through its fallback.
  if (!j.contains("property")) throw std::runtime_error("a track needs a property");
  const std::string path = j.value("path", std::string());
  const TrackProperty property = Pick<TrackProperty>(j, "property",
                                                     {{"position", TrackProperty::LocalPosition},
                                                      {"scale", TrackProperty::LocalScale},
                                                      {"rotation", TrackProperty::LocalEulerAngles},
                                                      {"color", TrackProperty::Color},
                                                      {"active", TrackProperty::Active}},
                                                     TrackProperty::LocalPosition);
  const TangentMode interpolation = ReadTangentMode(j, "interpolation", TangentMode::Linear);
  const int channels = ClipTrack::ChannelCount(property);
  std::vector<TrackKey> keys;
  for (const json& k : j.at("keys")) {
    if (!k.is_array() || k.size() != 2) throw std::runtime_error("a key is [time, value]");
    const float time = k[0].get<float>();
    const json& v = k[1];
    // An on/off key takes true or false, or a number that counts as on from 0.5 upwards: 0.4 is
    // off and 1 is on.
    if (property == TrackProperty::Active) {
      keys.emplace_back(time, v.is_boolean() ? v.get<bool>() : v.get<float>() >= 0.5f);
      continue;
    }
    // A color may leave out its alpha, which then becomes 1, so [1, 0, 0] is read as [1, 0, 0, 1].
    // Otherwise the count must match the property's channels exactly.
    const bool fits =
        v.is_array() && (static_cast<int>(v.size()) == channels || (property == TrackProperty::Color && v.size() == 3));
    if (!fits) throw std::runtime_error("a key value needs " + std::to_string(channels) + " numbers");
    if (property == TrackProperty::Color)
      keys.emplace_back(time, Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                    v.size() == 4 ? v[3].get<float>() : 1.0f});
    else
      keys.emplace_back(time, Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
  }
  // An empty list passes through the loop without complaint and is refused here; from_json later
  // asks each track for the time of its last key.
  if (keys.empty()) throw std::runtime_error("a track needs keys");
  return ClipTrack(path, property, keys, interpolation);
}

std::shared_ptr<AnimationClip> ReadClip(const json& j, const std::string& name) {
  auto clip = std::make_shared<AnimationClip>();
  // Set before from_json runs, because that keeps the name already there when the JSON gives none.
  // The check afterwards covers JSON that gives an empty name.
  clip->name = name;
  from_json(j, *clip);
  if (clip->name.empty()) clip->name = name;
  return clip;
}

AnimatorCondition ReadCondition(const json& j) {
  AnimatorCondition c;
  c.parameter = j.at("parameter").get<std::string>();
  c.mode = Pick<AnimatorConditionMode>(j, "mode",
                                       {{"if", AnimatorConditionMode::If},
                                        {"ifNot", AnimatorConditionMode::IfNot},
                                        {"greater", AnimatorConditionMode::Greater},
                                        {"less", AnimatorConditionMode::Less},
                                        {"equals", AnimatorConditionMode::Equals},
                                        {"notEqual", AnimatorConditionMode::NotEqual}},
                                       AnimatorConditionMode::If);
  // Only the four comparing modes use the threshold; "if" and "ifNot" look at a flag alone.
  c.threshold = j.value("threshold", 0.0f);
  return c;
}

AnimatorStateTransition ReadTransition(const json& j) {
  AnimatorStateTransition t;
  t.destinationState = j.at("to").get<std::string>();
  // The presence of the field switches the exit time on, whatever its value. Without it the 1
  // stored below is not consulted when the Animator picks a transition.
  t.hasExitTime = j.contains("exitTime");
  t.exitTime = j.value("exitTime", 1.0f);
  // A share of the length of the state being left, unless fixedDuration makes it seconds: 0.1 out
  // of a 2 second state is a 0.2 second fade.
  t.duration = j.value("duration", 0.0f);
  t.hasFixedDuration = j.value("fixedDuration", false);
  // Always a share of the destination state's length, even when the duration is in seconds.
  t.offset = j.value("offset", 0.0f);
  t.canTransitionToSelf = j.value("canTransitionToSelf", true);
  if (j.contains("conditions"))
    for (const json& c : j.at("conditions")) t.conditions.push_back(ReadCondition(c));
  return t;
}

void ReadParameter(const json& j, AnimatorController& controller) {
  using Type = AnimatorControllerParameterType;
  AnimatorControllerParameter p;
  p.name = j.at("name").get<std::string>();
  p.type = Pick<Type>(j, "type",
                      {{"float", Type::Float}, {"int", Type::Int}, {"bool", Type::Bool}, {"trigger", Type::Trigger}},
                      Type::Bool);
  // Only the field that matches the type is filled, and a value the library cannot convert to it
  // throws. A trigger takes a bool like any flag, so a default of true makes it start out raised.
  if (j.contains("default")) {
    const json& d = j.at("default");
    switch (p.type) {
      case Type::Float:
        p.defaultFloat = d.get<float>();
        break;
      case Type::Int:
        p.defaultInt = d.get<int>();
        break;
      case Type::Bool:
      case Type::Trigger:
        p.defaultBool = d.get<bool>();
        break;
    }
  }
  controller.AddParameter(std::move(p));
}

void ReadState(const json& j, AnimatorControllerLayer& layer,
               const std::map<std::string, std::shared_ptr<AnimationClip>>& clips) {
  AnimatorState& s = layer.AddState(j.at("name").get<std::string>());
  InContext("state '" + s.name + "'", [&] {
    if (j.contains("clip")) {
      const json& c = j.at("clip");
      // A clip written inside the state takes the state's name unless it gives its own. A string
      // is looked up among the controller's own clips first, so an entry there wins over an asset
      // with the same path.
      if (c.is_object()) {
        s.clip = ReadClip(c, s.name);
      } else {
        const std::string clipName = c.get<std::string>();
        auto it = clips.find(clipName);
        s.clip = it != clips.end() ? it->second : AnimationClip::Load(clipName);
        if (!s.clip) throw std::runtime_error("no clip '" + clipName + "'");
      }
    }
    // Read after the clip, whose length is the default: a 0.5 second clip makes a 0.5 second
    // state, and a state without a clip lasts 1 second. A length given here wins over the clip's
    // and sets the pace of normalized time.
    s.length = j.value("length", s.clip ? s.clip->length : 1.0f);
    // Only the loop wrap mode makes the state loop by default; a clip marked pingPong does not.
    s.loop = j.value("loop", s.clip && s.clip->wrapMode == WrapMode::Loop);
    s.speed = j.value("speed", 1.0f);
    if (j.contains("transitions"))
      for (const json& t : j.at("transitions")) s.transitions.push_back(ReadTransition(t));
  });
}

void ReadController(const json& j, AnimatorController& controller) {
  controller.name = j.value("name", controller.name);
  // Parameters and clips are optional, whereas a controller without "layers", or a layer without
  // "states", fails because at throws on a missing key.
  if (j.contains("parameters"))
    for (const json& p : j.at("parameters")) ReadParameter(p, controller);
  std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  if (j.contains("clips"))
    for (const auto& item : j.at("clips").items()) {
      const std::string& name = item.key();
      InContext("clip '" + name + "'", [&] { clips[name] = ReadClip(item.value(), name); });
    }
  for (const json& l : j.at("layers")) {
    AnimatorControllerLayer& layer = controller.AddLayer(l.value("name", std::string("Base Layer")));
    InContext("layer '" + layer.name + "'", [&] {
      layer.defaultWeight = l.value("weight", 1.0f);
      layer.defaultState = l.value("defaultState", std::string());
      for (const json& s : l.at("states")) ReadState(s, layer, clips);
      if (l.contains("anyStateTransitions"))
        for (const json& t : l.at("anyStateTransitions")) layer.anyStateTransitions.push_back(ReadTransition(t));
    });
  }
}

// LoadJson has already reported a file that is there but unreadable.
void ReportMissing(const std::string& kind, const std::string& path) {
  if (!Resources::Resolve(path, {".json", ""})) Log::Error(kind + " '" + path + "' was not found");
}

}  // namespace

void from_json(const json& j, AnimationCurve& curve) {
  std::vector<Keyframe> keys;
  bool tangentsGiven = false;
  for (const json& k : j.at("keys")) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      throw std::runtime_error("a curve key is [time, value] or [time, value, inTangent, outTangent]");
    Keyframe key{k[0].get<float>(), k[1].get<float>()};
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
      tangentsGiven = true;
    }
    keys.push_back(key);
  }
  curve = AnimationCurve(std::move(keys));
  // SetTangents is skipped only when at least one key has four numbers and there is no "tangents"
  // field. Naming a mode therefore applies it even to keys that bring their own tangents, and a
  // curve with nothing but [time, value] keys gets smooth ones.
  if (j.contains("tangents") || !tangentsGiven) curve.SetTangents(ReadTangentMode(j, "tangents", TangentMode::Smooth));
  curve.preWrapMode = ReadWrapMode(j, "preWrapMode", WrapMode::Clamp);
  curve.postWrapMode = ReadWrapMode(j, "postWrapMode", WrapMode::Clamp);
}

void from_json(const json& j, AnimationClip& clip) {
  clip.name = j.value("name", clip.name);
  clip.wrapMode = ReadWrapMode(j, "wrapMode", WrapMode::Default);
  float last = 0;
  if (j.contains("tracks")) {
    int index = 0;
    for (const json& t : j.at("tracks")) {
      // A track that fails to read leaves through InContext's exception, so the next line is
      // reached only once there is a new track for back() to return.
      InContext("track " + std::to_string(index++), [&] { clip.tracks.push_back(ReadTrack(t)); });
      last = std::max(last, clip.tracks.back().lastKeyTime());
    }
  }
  if (j.contains("events")) {
    for (const json& e : j.at("events")) {
      AnimationEvent event;
      event.time = e.at("time").get<float>();
      event.functionName = e.at("function").get<std::string>();
      event.stringParameter = e.value("string", std::string());
      event.floatParameter = e.value("float", 0.0f);
      event.intParameter = e.value("int", 0);
      last = std::max(last, event.time);
      clip.AddEvent(std::move(event));
    }
  }
  // Without a given length the clip runs to its latest key or event: keys up to 0.5 and an event
  // at 0.8 give 0.8. A clip with neither, or with everything at time 0, must state its length. The
  // test is written as a negation so that NaN is refused along with zero and negative values.
  clip.length = j.value("length", last);
  if (!(clip.length > 0)) throw std::runtime_error("a clip's length must be above 0");
}

std::shared_ptr<AnimatorController> ParseAnimatorController(const json& j, const std::string& source) {
  auto controller = std::make_shared<AnimatorController>();
  // Set first so that ReadController can fall back on it when the JSON has no name.
  controller->name = source;
  try {
    ReadController(j, *controller);
  } catch (const std::exception& e) {
    Log::Error("Animator controller '" + source + "': " + e.what());
    return nullptr;
  }
  // Reading stops at its first error, but Validate returns a list, so all the problems it finds
  // are logged in one go. A single one is enough to withhold the controller.
  auto problems = controller->Validate();
  for (const std::string& p : problems) Log::Error("Animator controller '" + source + "': " + p);
  return problems.empty() ? controller : nullptr;
}

void RegisterAnimationLoaders() {
  // Later calls return at once, so RegisterAnimationLoaders can be called from several places
  // without registering the loaders again.
  static bool registered = false;
  if (registered) return;
  registered = true;
  Resources::RegisterLoader<AnimatorController>([](const std::string& path) -> std::shared_ptr<AnimatorController> {
    auto j = Resources::LoadJson(path);
    if (!j) {
      ReportMissing("Animator controller", path);
      return nullptr;
    }
    return ParseAnimatorController(*j, path);
  });
  Resources::RegisterLoader<AnimationClip>([](const std::string& path) -> std::shared_ptr<AnimationClip> {
    auto j = Resources::LoadJson(path);
    if (!j) {
      ReportMissing("Animation clip", path);
      return nullptr;
    }
    // ReadClip lets its exceptions out, unlike ParseAnimatorController, so this loader needs its
    // own catch to answer a bad clip with nullptr.
    try {
      return ReadClip(*j, path);
    } catch (const std::exception& e) {
      Log::Error("Animation clip '" + path + "': " + e.what());
      return nullptr;
    }
  });
}

}  // namespace engine
