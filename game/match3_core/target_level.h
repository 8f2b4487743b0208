/*
 * Holds one level's goals as a plain list, with the pair of functions that turn it from and to
 * JSON.
 */
#pragma once
// One level's goal list ("Levels/Targets/TargetLevel" + level number).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/target_object.h"

class LevelJsonReader;

using TargetList = std::vector<TargetObject>;

struct TargetLevel {
  TargetList targets;
};

TargetLevel ReadTargetLevel(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const TargetLevel& level);
