/*
 * Gives each enumeration a table of its type name and member names, and converts between a member,
 * its name and its int value. A member's value doubles as its index in the table, so numbering and
 * name order must change together, and a change to either alters what stored files mean. Lookups
 * from file input give nullopt when nothing matches, which leaves the caller to refuse the value.
 */
#pragma once
// The enumerations that match-3 level and target files store, with their member
// names. Files may hold a member either by name or by its int value.
#include <array>
#include <optional>
#include <string_view>

enum class LIMIT { MOVES = 0, TIME = 1 };

enum class SquareTypesM3 {
  NONE = 0,
  EmptySquare = 1,
  SugarSquare = 2,
  WireBlock = 3,
  SolidBlock = 4,
  ThrivingBlock = 5,
  JellyBlock = 6,
  SpiralBlock = 7,
  UndestrBlock = 8,
  BigBlock = 9,
};

enum class ItemsTypesM3 {
  NONE = 0,
  MULTICOLOR = 1,
  MARMALADE = 2,
  PACKAGE = 3,
  VERTICAL_STRIPED = 4,
  HORIZONTAL_STRIPED = 5,
  INGREDIENT = 6,
  SPIRAL = 7,
  TimeBomb = 8,
};

enum class CollectingTypes { Destroy = 0, ReachBottom = 1, Spread = 2, Clear = 3 };

enum class SetCount { Manually = 0, FromLevel = 1 };

// Member names in value order; every enumeration above runs from 0 without gaps.
template <class E>
struct EnumInfo;

template <>
struct EnumInfo<LIMIT> {
  static constexpr std::string_view TYPE_NAME = "LIMIT";
  static constexpr std::array<std::string_view, 2> NAMES{"MOVES", "TIME"};
};

template <>
struct EnumInfo<SquareTypesM3> {
  static constexpr std::string_view TYPE_NAME = "SquareTypesM3";
  // A size larger than the list still compiles and fills the end with empty names, which would
  // also raise EnumCount, so keep the size equal to the number of names.
  static constexpr std::array<std::string_view, 10> NAMES{
      "NONE",         "EmptySquare", "SugarSquare", "WireBlock",    "SolidBlock",
      "ThrivingBlock", "JellyBlock", "SpiralBlock", "UndestrBlock", "BigBlock"};
};

template <>
struct EnumInfo<ItemsTypesM3> {
  static constexpr std::string_view TYPE_NAME = "ItemsTypesM3";
  static constexpr std::array<std::string_view, 9> NAMES{
      "NONE",     "MULTICOLOR",         "MARMALADE",  "PACKAGE", "VERTICAL_STRIPED",
      "HORIZONTAL_STRIPED", "INGREDIENT", "SPIRAL", "TimeBomb"};
};

template <>
struct EnumInfo<CollectingTypes> {
  static constexpr std::string_view TYPE_NAME = "CollectingTypes";
  static constexpr std::array<std::string_view, 4> NAMES{"Destroy", "ReachBottom", "Spread", "Clear"};
};

template <>
struct EnumInfo<SetCount> {
  static constexpr std::string_view TYPE_NAME = "SetCount";
  static constexpr std::array<std::string_view, 2> NAMES{"Manually", "FromLevel"};
};

// Indexes without a range check, so value must be a declared member: JellyBlock is 6 and picks the
// seventh name.
template <class E>
constexpr std::string_view EnumName(E value) {
  return EnumInfo<E>::NAMES[static_cast<std::size_t>(value)];
}

template <class E>
constexpr int EnumCount() {
  return static_cast<int>(EnumInfo<E>::NAMES.size());
}

// Case-sensitive, as the files store them.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (std::size_t i = 0; i < EnumInfo<E>::NAMES.size(); ++i) {
    // The position of the match is the value: "SPIRAL" is found at i = 7.
    if (EnumInfo<E>::NAMES[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <class E>
constexpr std::optional<E> EnumFromValue(long long value) {
  // Compared as long long before the cast, so a large number cannot wrap into a valid member. For
  // LIMIT, 0 and 1 pass and 2 gives nullopt.
  if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
  return static_cast<E>(value);
}
