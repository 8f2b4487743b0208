#pragma once
// Bounds of what a level file may hold. Files beyond them are refused when read: no
// level we make comes near them, and they keep a damaged file from allocating or
// looping without end.
#include <cstddef>

inline constexpr int MAX_BOARD_SIDE = 12;                 // rows or columns of one field
inline constexpr std::size_t MAX_FIELDS = 8;              // sub-levels of one level
inline constexpr int MAX_LAYER_RUN = 8;                   // blockLayer, obstacleLayer
// Stored layers of one square: as many as the conversion of the unlayered form makes.
inline constexpr std::size_t MAX_SQUARE_LAYERS = 1 + 2 * MAX_LAYER_RUN;
inline constexpr int MAX_LIMIT = 9999;                    // moves or seconds
inline constexpr int MAX_SCORE = 10'000'000;              // star scores
inline constexpr int MAX_COUNT = 9999;                    // goal and sub-target counts, bomb timers
inline constexpr int MAX_COLOR_INDEX = 31;                // colour indices and colorLimit
inline constexpr std::size_t MAX_TARGETS = 16;            // goals of one level, sub-targets
inline constexpr std::size_t MAX_SHARED_TARGETS = 64;     // kinds in the shared target list
inline constexpr std::size_t MAX_SPRITES = 16;            // looks or templates of one goal or kind
inline constexpr std::size_t MAX_LEVELS_IN_LIST = 1000;   // levels of a list asset
inline constexpr std::size_t MAX_FILE_BYTES = 4u << 20;   // one file's text

// Item colours the game has looks for; a level plays with 3 to this many.
inline constexpr int MAX_COLORS = 6;
inline constexpr int MIN_COLORS = 3;
