#pragma once
// Every card the daily free card can draw, in its order: 20 bathroom styles, 20
// kids-room floors, 20 kids-room walls and 5 coin cards. A style's name is also the name
// of its materials and the key of the flag that marks it owned. Least form: the table
// alone, for the kids room's style chooser; the free card itself is to come.
#include <array>
#include <string_view>

namespace game {

struct CardNames {
  static constexpr std::array<std::string_view, 65> ARRAY_OF_ALL_CARDS = {
      "Bathroom_Animals",         "Bathroom_Blue_Ducks",      "Bathroom_Brazil",        "Bathroom_Brown_Squares",
      "Bathroom_Dark_Brush",      "Bathroom_Ducks",           "Bathroom_Gray",          "Bathroom_Green",
      "Bathroom_Kitten_Duck",     "Bathroom_Laundry",         "Coins",                  "Bathroom_Pigs",
      "Bathroom_Pink_Ducks",      "Bathroom_Pool",            "Bathroom_Pool_Party",    "Bathroom_Shaving",
      "Bathroom_Squirrel",        "Bathroom_Vector_Blue",     "Bathroom_Vintage",       "Bathroom_White",
      "Bathroom_Wind_China",      "Coins",                    "Pl_Floor_Animals",       "Pl_Floor_China",
      "Pl_Floor_Clouds",          "Pl_Floor_Dreams_Blue",     "Pl_Floor_Dreams_Pink",   "Pl_Floor_Egypt",
      "Pl_Floor_Hearts",          "Coins",                    "Pl_Floor_Kinder_Balloons", "Pl_Floor_Kinder_Bee",
      "Pl_Floor_Kinder_Hearts",   "Pl_Floor_Kinder_Panda",    "Pl_Floor_Kinder_Unicorn", "Pl_Floor_Monkeys",
      "Pl_Floor_Radio",           "Pl_Floor_Random_Animals",  "Pl_Floor_Soccer",        "Pl_Floor_Square_Clouds",
      "Pl_Floor_Sweet_Unicorn",   "Pl_Floor_Toys",            "Pl_Floor_Vector_Black",  "Coins",
      "Pl_Wall_Animals",          "Pl_Wall_China",            "Pl_Wall_Clouds",         "Pl_Wall_Dreams_Blue",
      "Pl_Wall_Dreams_Pink",      "Pl_Wall_Egypt",            "Pl_Wall_Hearts",         "Pl_Wall_Kinder_Panda",
      "Pl_Wall_Kinder_Bee",       "Coins",                    "Pl_Wall_Kinder_Balloons", "Pl_Wall_Kinder_Hearts",
      "Pl_Wall_Kinder_Unicorn",   "Pl_Wall_Monkeys",          "Pl_Wall_Radio",          "Pl_Wall_Soccer",
      "Pl_Wall_Square_Clouds",    "Pl_Wall_Sweet_Unicorn",    "Pl_Wall_Toys",           "Pl_Wall_Random_Animals",
      "Pl_Wall_Vector_Black",
  };
};

}  // namespace game
