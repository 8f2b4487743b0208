#pragma once
// Every name of the slot machine: its cells' prefix and its two controls.
namespace game {

struct PrefSlots {
  static constexpr const char* SLOT_SYMBOLS = "Slot_Symbol_";
  static constexpr const char* SLOTS_X = "Button_Game_Baby_Win_X";
  static constexpr const char* BUTTON_SLOTS_SPIN = "Button_Slot_SPIN";
};

}  // namespace game
