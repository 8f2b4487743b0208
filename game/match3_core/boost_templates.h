#pragma once
// The templates of the in-play boosts and of the turn's effects, registered as prefabs
// under the resource paths the board names.
#include <string_view>

inline constexpr std::string_view SIMPLE_EXPLOSION_TEMPLATE = "Boosts/simple_explosion";
inline constexpr std::string_view AREA_EXPLOSION_TEMPLATE = "Boosts/area_explosion";
inline constexpr std::string_view FIREWORK_EFFECT = "Prefabs/Effects/Firework";
inline constexpr std::string_view CIRCLE_EXPLOSION_EFFECT = "Prefabs/Effects/CircleExpl";
inline constexpr std::string_view POPUP_SCORE_TEMPLATE = "Prefabs/PopupScore";
inline constexpr std::string_view STRIPES_EFFECT_TEMPLATE = "Prefabs/Effects/Stripes";
// The popup's children: its text, and the same text behind it in the outline colour.
inline constexpr std::string_view POPUP_TEXT_CHILD = "Text";
inline constexpr std::string_view POPUP_OUTLINE_CHILD = "Outline";

// Registers the templates; again is harmless.
void RegisterBoostTemplates();
