#pragma once
// Writes clips to the objects below an animated root. Each track's path is looked up
// once and kept; samples of one layer are mixed by weight, layers are laid over each
// other by layer weight, and only then are the values set, so a value written by a
// track does not disturb the rest of the pose.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

class ClipSampler {
 public:
  // Forgets every looked-up target (objects below the root may have changed).
  void Forget();

  // One pose: Begin, then per layer BeginLayer and Add, then Apply.
  void Begin(GameObject& root);
  void BeginLayer(float weight);
  void Add(const std::shared_ptr<AnimationClip>& clip, float clipTime, float weight);
  // Adds, at full weight, only the tracks this layer has not set yet: the last frame of
  // a clip the layer has just left, under whatever replaced it.
  void Fill(const std::shared_ptr<AnimationClip>& clip, float clipTime);
  // Writes the pose. Writes may run callbacks (switching objects off) that destroy the
  // root or its animator; the caller checks itself afterwards.
  void Apply();

 private:
  struct Binding {
    std::string path;
    TrackProperty property;
    WeakRef<GameObject> target;
    bool looked = false;
    bool warnedNoColor = false;
    Vector4 layerSum{0, 0, 0, 0};
    float layerWeight = 0;
    Vector4 value{0, 0, 0, 0};
    bool inPose = false;
  };
  // The binding of each of a clip's tracks (-1: its target is missing), found by path once
  // per clip instead of every frame.
  struct ClipBindings {
    std::weak_ptr<AnimationClip> clip;
    std::size_t tracks = 0;
    std::vector<long> binding;
  };
  long Bind(const ClipTrack& track, const AnimationClip& clip);
  const std::vector<long>& BindingsOf(const std::shared_ptr<AnimationClip>& clip);
  void AddTracks(const std::shared_ptr<AnimationClip>& clip, float clipTime, float weight, bool fillOnly);
  void EndLayer();
  static Vector4 Read(const GameObject& target, TrackProperty property);
  static void Write(GameObject& target, TrackProperty property, const Vector4& value);

  std::vector<Binding> bindings_;
  std::map<std::pair<std::string, TrackProperty>, std::size_t> index_;
  std::vector<ClipBindings> clips_;
  std::vector<std::size_t> layerTouched_;
  std::vector<std::size_t> poseTouched_;
  GameObject* root_ = nullptr;  // only between Begin and Apply
  float layerWeight_ = 1;
};

}  // namespace engine
