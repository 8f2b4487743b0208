#pragma once
// One level's marker on the map: its number, lock and stars, the highlight on the
// character's level, and its answer to the pointer (a press shrinks it, a tap selects it).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

enum class StarsType { Separated = 0, Solid = 1 };

// Marks the level highlight, so a new one can find and remove the old.
class IdleCircleMapEffectM3 : public engine::Behaviour {};

class MapLevel : public engine::Behaviour {
 public:
  int Number = 1;
  bool IsLocked = false;
  int StarsCount = 0;
  static inline const engine::Color LOCKED_TINT = engine::Color::Rgb(150, 150, 160);

  float OverScale = 1.05f;
  float ClickScale = 0.95f;
  // World units around the marker's centre that take a press.
  float TapRadius = 0.75f;
  engine::WeakRef<engine::GameObject> Lock, PathPivot, StarsHoster, Star1, Star2, Star3, SolidStarsHoster, SolidStars0,
      SolidStars1, SolidStars2, SolidStars3, idleEffect;
  std::string SceneName;

  void UpdateState(int starsCount, bool isLocked);
  void UpdateStars(int count);
  void UpdateStarsType(StarsType type);
  // Puts the one level highlight on this marker.
  void SetEffect();
  void Scale(float factor);
  void ResetScale();
  // Whether the screen point falls on the marker, as the main camera sees it.
  bool Contains(engine::Vector2 screenPoint) const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Vector3 _originalScale{1, 1, 1};
  bool _isScaled = false;
  bool pressed_ = false;
  bool over_ = false;
  engine::Vector2 pressAt_{0, 0};
};

// A marker's number, hidden while its level is locked.
class MapLevelNumberM3 : public engine::Behaviour {
 public:
  engine::WeakRef<MapLevel> mapLevel;
  void Update() override;
};

// The map's background picture, one per block of 20 levels, by the stored level.
class BackgroundM3 : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  static int PictureIndex(int openLevel);
  void OnEnable() override;
};
