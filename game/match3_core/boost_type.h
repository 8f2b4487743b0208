#pragma once
// The boosts of the match-3 game; a member's name is also the preference key of its stock.
#include <array>
#include <string_view>

enum class BoostType {
  ExtraMoves = 0,
  Packages = 1,
  Stripes = 2,
  ExtraTime = 3,
  Bomb = 4,
  MulticolorCandy = 5,
  FreeMove = 6,
  ExplodeArea = 7,
  Marmalade = 8,
  None = 9,
};

inline constexpr std::array<std::string_view, 10> BOOST_TYPE_NAMES{
    "ExtraMoves",      "Packages", "Stripes",     "ExtraTime", "Bomb",
    "MulticolorCandy", "FreeMove", "ExplodeArea", "Marmalade", "None"};

inline std::string_view BoostTypeName(BoostType type) { return BOOST_TYPE_NAMES[static_cast<std::size_t>(type)]; }
