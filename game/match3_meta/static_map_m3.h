#pragma once
// The pieces of the static map, the one-screen map shown instead of the scrolling road
// when the game is set so: the Play button of the highest open level, the background of
// that level's block of 20, and the plain level buttons of a level list.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"

// "Level 7" on the button, for the highest open level of the map, which it plays.
class StaticMapPlay : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> text;
  int level = 1;

  void PressPlay();
  void OnEnable() override;
};

// The picture on the object's image, one per block of 20 levels, by the highest open level.
class BackgroundsForStaticMap : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  void OnEnable() override;
};

// A level of a level list: its number once the level before has a score, and its stars
// (children "Star1" to "Star3").
class LevelM3 : public engine::Behaviour {
 public:
  int number = 1;
  engine::WeakRef<engine::Text> label;
  engine::WeakRef<engine::GameObject> lockimage;

  static bool IsOpen(int number);
  void Start() override;
};
