#pragma once
// The templates of the pre-win sequence: the trail with its burst, and the skip hint.
// Their looks come with the board's effects; what the sequence reads is here.
#include <string_view>

inline constexpr std::string_view WIN_TRAIL_TEMPLATE = "Prefabs/WinTrail";
inline constexpr std::string_view WIN_TRAIL_BURST_TEMPLATE = "Prefabs/Effects/WinTrailBurst";
inline constexpr std::string_view TAP_TO_SKIP_TEMPLATE = "Prefabs/TapToSkip";

// Registers the templates; again is harmless.
void RegisterWinTemplates();
