/*
 * Blends animation clips into one pose and writes it to the objects below a root. A frame runs
 * Begin, then for each layer BeginLayer with its Add and Fill calls, then Apply. Samples gather as
 * weighted sums in bindings, one for each pair of path and property; EndLayer averages them and
 * mixes the result over the layers before it. Nothing reaches the objects until Apply. Bindings
 * outlive the frame, so paths are not looked up each time.
 */
#include "engine/animation/clip_sampler.h"

#include <algorithm>

#include "engine/core/colorable.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace engine {

namespace {

// Vector4 keeps w last while the Quaternion constructor takes it first, so convert through this
// pair only.
Vector4 FromQuat(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }

// Rotations are interpolated along the turn, other properties component by component: from 2 to 6
// at t 0.25 gives 3.
Vector4 Mix(TrackProperty property, const Vector4& from, const Vector4& to, float t) {
  if (property == TrackProperty::LocalEulerAngles) return FromQuat(Quat::Slerp(ToQuat(from), ToQuat(to), t));
  return from + (to - from) * t;
}

}  // namespace

// The index and the touched lists hold positions in bindings_, so they have to be emptied together
// with it.
void ClipSampler::Forget() {
  bindings_.clear();
  index_.clear();
  clips_.clear();
  layerTouched_.clear();
  poseTouched_.clear();
}

// Bindings found earlier are kept, so a sampler that moves to another root needs Forget first, or
// it goes on writing to the old targets.
void ClipSampler::Begin(GameObject& root) {
  root_ = &root;
  layerTouched_.clear();
  poseTouched_.clear();
  layerWeight_ = 1;
}

void ClipSampler::BeginLayer(float weight) {
  // Closes the previous layer while layerWeight_ is still that layer's weight. Straight after
  // Begin there is nothing to close.
  EndLayer();
  layerWeight_ = std::clamp(weight, 0.0f, 1.0f);
}

// Clips that animate the same property of the same path share a binding, which is what lets their
// samples blend. Returns the binding's position, or -1 when the path has no object.
long ClipSampler::Bind(const ClipTrack& track, const AnimationClip& clip) {
  auto key = std::make_pair(track.path, track.property);
  auto it = index_.find(key);
  if (it == index_.end()) {
    it = index_.emplace(key, bindings_.size()).first;
    bindings_.push_back(Binding{track.path, track.property});
  }
  Binding& b = bindings_[it->second];
  // The lookup happens once even when it fails, so a missing target is warned about once and not
  // every frame.
  if (!b.looked) {
    b.looked = true;
    b.target = track.path.empty() ? root_ : root_->FindChild(track.path);
    if (!b.target)
      Log::Warning("Animation on '" + root_->name + "': clip '" + clip.name + "' animates '" + track.path +
                   "', which is not below it");
  }
  return b.target ? static_cast<long>(it->second) : -1;
}

const std::vector<long>& ClipSampler::BindingsOf(const std::shared_ptr<AnimationClip>& clip) {
  // Neither pointer ordering before the other means shared ownership, which can be tested without
  // locking the weak pointer and cannot confuse a new clip with a dead one at the same address.
  // The track count makes a clip bind again after tracks are added or removed.
  auto same = [&](const ClipBindings& c) {
    return !c.clip.owner_before(clip) && !clip.owner_before(c.clip) && c.tracks == clip->tracks.size();
  };
  if (auto it = std::find_if(clips_.begin(), clips_.end(), same); it != clips_.end()) return it->binding;
  // Expired clips are cleared out only when a new one is bound. This and the append may move
  // entries, so use the returned reference before the next call.
  std::erase_if(clips_, [](const ClipBindings& c) { return c.clip.expired(); });
  ClipBindings made{clip, clip->tracks.size(), {}};
  for (const ClipTrack& track : clip->tracks) made.binding.push_back(Bind(track, *clip));
  clips_.push_back(std::move(made));
  return clips_.back().binding;
}

void ClipSampler::Add(const std::shared_ptr<AnimationClip>& clip, float clipTime, float weight) {
  AddTracks(clip, clipTime, weight, false);
}

// Supplies only what the layer has not set yet, at full weight. Call it after the layer's Add
// calls: an earlier Fill would be averaged with them instead of giving way.
void ClipSampler::Fill(const std::shared_ptr<AnimationClip>& clip, float clipTime) { AddTracks(clip, clipTime, 1, true); }

void ClipSampler::AddTracks(const std::shared_ptr<AnimationClip>& clip, float clipTime, float weight, bool fillOnly) {
  // A weight of zero must not get through: layerWeight 0 marks an untouched binding, and EndLayer
  // divides by it.
  if (!root_ || weight <= 0) return;
  // Remembers how much was set before this clip, so that a fill yields to earlier clips but not to
  // its own tracks.
  const std::size_t setBefore = layerTouched_.size();
  const std::vector<long>& binding = BindingsOf(clip);
  for (std::size_t t = 0; t < clip->tracks.size(); ++t) {
    const ClipTrack& track = clip->tracks[t];
    if (binding[t] < 0) continue;
    const std::size_t index = static_cast<std::size_t>(binding[t]);
    Binding* b = &bindings_[index];
    // A target found once may have been destroyed since.
    if (!b->target) continue;
    if (fillOnly &&
        std::find(layerTouched_.begin(), layerTouched_.begin() + setBefore, index) != layerTouched_.begin() + setBefore)
      continue;
    Vector4 v = track.Sample(clipTime);
    // Angles are summed as quaternions because plain averaging fails at the wrap: 350 and 10
    // degrees would give 180 instead of 0.
    if (track.property == TrackProperty::LocalEulerAngles) {
      v = FromQuat(Quat::Euler(Vector3(v)));
      // Quaternions q and -q are one turn; sum them on one side.
      if (b->layerWeight > 0 && glm::dot(b->layerSum, v) < 0) v = -v;
    }
    // Tested before the weight is added, so each binding is listed once per layer.
    if (b->layerWeight == 0) layerTouched_.push_back(index);
    b->layerSum += v * weight;
    b->layerWeight += weight;
  }
}

// Dividing by the summed weight keeps a property at full strength when only one clip of a
// cross-fade animates it: 10 at weight 0.5 sums to 5, and 5 / 0.5 is 10 again.
void ClipSampler::EndLayer() {
  for (std::size_t i : layerTouched_) {
    Binding& b = bindings_[i];
    Vector4 v = b.layerSum / b.layerWeight;
    // A sum of differing unit quaternions is shorter than one unit, so its length is restored.
    if (b.property == TrackProperty::LocalEulerAngles) v = FromQuat(glm::normalize(ToQuat(v)));
    b.layerSum = Vector4(0);
    b.layerWeight = 0;
    // The first layer to touch a property mixes with the object's present value, later ones with
    // the pose so far. With a scale of 1 on the object, a layer giving 3 at weight 0.5 makes 2,
    // and a next one giving 4 at 0.25 makes 2.5.
    if (GameObject* target = b.target.get(); target && !b.inPose && layerWeight_ < 1)
      b.value = Mix(b.property, Read(*target, b.property), v, layerWeight_);
    else
      b.value = b.inPose ? Mix(b.property, b.value, v, layerWeight_) : v;
    if (!b.inPose) {
      b.inPose = true;
      poseTouched_.push_back(i);
    }
  }
  layerTouched_.clear();
}

Vector4 ClipSampler::Read(const GameObject& target, TrackProperty property) {
  const Transform& t = *target.transform();
  switch (property) {
    case TrackProperty::LocalPosition:
      return Vector4(t.localPosition, 0);
    case TrackProperty::LocalScale:
      return Vector4(t.localScale, 0);
    case TrackProperty::LocalEulerAngles:
      return FromQuat(t.localRotation);
    case TrackProperty::Color:
      if (auto* c = target.GetComponent<Colorable>()) {
        Color color = c->GetColor();
        return {color.r, color.g, color.b, color.a};
      }
      // White stands in for an object without a colour, so the mix still has a start value.
      return {1, 1, 1, 1};
    case TrackProperty::Active:
      return {target.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
  }
  return Vector4(0);
}

// Sets one animated value. Switching an object or its colour may run callbacks.
void ClipSampler::Write(GameObject& target, TrackProperty property, const Vector4& value) {
  Transform& t = *target.transform();
  switch (property) {
    case TrackProperty::LocalPosition:
      t.localPosition = Vector3(value);
      break;
    case TrackProperty::LocalScale:
      t.localScale = Vector3(value);
      break;
    case TrackProperty::LocalEulerAngles:
      t.localRotation = ToQuat(value);
      break;
    case TrackProperty::Color:
      if (auto* c = target.GetComponent<Colorable>()) c->SetColor(Color{value.r, value.g, value.b, value.a});
      break;
    case TrackProperty::Active:
      // A blended switch goes to the heavier side: on at 0.6 and off at 0.4 gives 0.6, so the
      // object is on.
      target.SetActive(value.x >= 0.5f);
      break;
  }
}

void ClipSampler::Apply() {
  EndLayer();
  // A pose of transform values only runs no code while it is written: straight from the
  // bindings, without copying them out.
  const bool runsCallbacks = std::any_of(poseTouched_.begin(), poseTouched_.end(), [this](std::size_t i) {
    return bindings_[i].property == TrackProperty::Color || bindings_[i].property == TrackProperty::Active;
  });
  if (!runsCallbacks) {
    for (std::size_t i : poseTouched_) {
      Binding& b = bindings_[i];
      // Cleared for the next frame, whose first layer must again start from the object and not
      // from this pose.
      b.inPose = false;
      if (GameObject* target = b.target.get()) Write(*target, b.property, b.value);
    }
    poseTouched_.clear();
    root_ = nullptr;
    return;
  }
  struct Pending {
    // Held weakly because the callbacks of one write may destroy the target of a later one.
    WeakRef<GameObject> target;
    TrackProperty property;
    Vector4 value;
  };
  std::vector<Pending> writes;
  writes.reserve(poseTouched_.size());
  for (std::size_t i : poseTouched_) {
    Binding& b = bindings_[i];
    b.inPose = false;
    GameObject* target = b.target.get();
    if (!target) continue;
    if (b.property == TrackProperty::Color && !target->GetComponent<Colorable>()) {
      if (!b.warnedNoColor)
        Log::Warning("Animation on '" + root_->name + "': '" + target->name + "' has no colour to animate");
      // Kept in the binding, so the warning comes once and not every frame.
      b.warnedNoColor = true;
      continue;
    }
    writes.push_back({b.target, b.property, b.value});
  }
  poseTouched_.clear();
  // Reset after the warnings above, which use the root's name, and before the writes, so that Add
  // does nothing in a callback until Begin is called again.
  root_ = nullptr;
  // Switching objects runs their callbacks, which may change this sampler; the writes
  // are already copied out.
  for (const Pending& w : writes)
    if (GameObject* target = w.target.get()) Write(*target, w.property, w.value);
}

}  // namespace engine
