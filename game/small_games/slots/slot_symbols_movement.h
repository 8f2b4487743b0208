#pragma once
// The slot machine, on its in-hub tree's root: a spin rolls three reels of three cells
// for 2 s, one step about every 0.1 s; three equal symbols in the middle row win, and one
// spin in ten is made a win outright. A spin pays the baby at most once. Nothing is stored.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/small_games/slots/slot_rules.h"

namespace game {

class EventManagerSlots;
class Main;

class SlotSymbolsMovement : public engine::Behaviour {
 public:
  static constexpr std::uint8_t COINS_WIN = 2;
  static constexpr int XP_WIN = 2;
  // Indices into buttonType.
  static constexpr int BUTTON_IDLE = 0;
  static constexpr int BUTTON_SPINNING = 1;

  // Wires the machine on the first switch-on.
  void Start() override;
  void Update() override;

  void Spin();
  Main* GetMain() const { return main.get(); }
  // The symbol index each cell shows; the cells' images show the matching sprites.
  const SlotCells& cells() const { return cells_; }

  // Scene content: ten symbol sprites (one more than the cells), the spin control's idle
  // and spinning sprites, and each cell's first symbol.
  std::vector<std::shared_ptr<engine::Sprite>> symbolsTextures;
  std::array<std::shared_ptr<engine::Sprite>, 2> buttonType;
  engine::WeakRef<engine::GameObject> objSpinButton;
  engine::WeakRef<engine::GameObject> objSlotsSelector;  // the win highlight, with its own audio source
  engine::WeakRef<engine::Text> textReward;
  std::shared_ptr<const engine::AudioClip> spin;
  SlotCells firstSymbols{};

  // Found at the first switch-on, in cell order.
  std::vector<engine::WeakRef<engine::Image>> symbols;
  engine::WeakRef<EventManagerSlots> eventManagerSlots;
  engine::WeakRef<Main> main;
  bool isEnabledAlready = false;

  // Seconds towards the next step, and the step period.
  float speed = 0;
  float maxSpeed = 0.1f;
  // Seconds of the running spin, and its length.
  float spinTimer = 0;
  float spiningTime = 2;
  bool isSpining = false;
  // The running spin has paid.
  bool isWinner = false;
  int rewardCount = 0;
  // One spin in this many is made a win.
  int loseChanse = 10;

 private:
  void Step();
  void StopSpin();
  void SettleWin();
  void ShowCells();
  void SetSpinButton(int sprite, bool takesTouches);

  SlotCells cells_{};
};

}  // namespace game
