#pragma once
// A small picture on a map level: a time-limited level shows a clock beside its marker.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "game/match3_core/level_data_enums.h"

class MapTargetIconM3 : public engine::Behaviour {
 public:
  // Entry TIME_PICTURE is the time-limited level's picture.
  static constexpr std::size_t TIME_PICTURE = 4;

  int num = 0;
  std::vector<std::shared_ptr<engine::Sprite>> targetSprite;
  LIMIT limitType = LIMIT::MOVES;

  // The level number of a marker named "Level" followed by it; none for any other name.
  static std::optional<int> LevelNumberOf(std::string_view markerName);
  // How level n is limited, read once per run of the game from the level files.
  static LIMIT LimitOfLevel(int number);

  void OnEnable() override;

 private:
  engine::Routine Show();
};
