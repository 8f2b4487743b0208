/*
 * Builds the slot machine's object tree and hands its parts to SlotSymbolsMovement. The sprites,
 * first symbols, highlight, reward label and spin control are set directly on the machine, whereas
 * the cell images are left for its Start to find by name. Both controls are registered with the
 * dispatcher on the same root, which picks their actions by object name.
 */
#include "game/small_games/slots/slots_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/font.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/in_hub_window.h"
#include "game/small_games/shape_sprite.h"
#include "game/small_games/slots/event_manager_slots.h"
#include "game/small_games/slots/pref_slots.h"
#include "game/small_games/slots/slot_symbols_movement.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

// Three cells span 2 * 165 + 150 = 480, which leaves 25 on either side of the 530 frame and a gap
// of 15 between cells.
constexpr float CELL_PITCH = 165;
constexpr float CELL_SIZE = 150;

// Ten symbols, fruit and toys a child names at once: the cells draw from the first nine;
// the last, the star, shows only in a forced win.
void AddSymbols(SlotSymbolsMovement* machine) {
  // The order matters: a symbol's position here is the index stored in the cells, so the one kept
  // for forced wins has to stay last.
  const char* const symbols[] = {"🍒", "🍋", "🍇", "🍉", "🍊", "🍓", "🍌", "🔔", "❤️", "⭐"};
  for (const char* s : symbols) {
    std::shared_ptr<engine::Sprite> picture = engine::Fonts::Current().Picture(s);
    // Without the picture font, a plain star keeps the machine playable.
    machine->symbolsTextures.push_back(picture ? picture
                                               : ShapeSprite("Slot_Star", Color::Rgb(250, 200, 40),
                                                             shapes::Star(0.4f, 0.95f)));
  }
  // Nine different symbols, so the middle row opens on 1, 4 and 7 and does not look like a win.
  for (int cell = 0; cell < 9; ++cell) machine->firstSymbols[cell] = cell;
}

void BuildReels(SlotSymbolsMovement* machine, GameObject* window) {
  GameObject* frame =
      ui::CreatePanel("Panel_Slots_Reels", window, Color::Rgb(60, 50, 80), {ui::CENTER, {0, 60}, {530, 530}})
          ->gameObject();
  // Behind the middle row, so the winning symbols show over it.
  engine::Image* selector =
      ui::CreatePanel("Image_Slots_Selector", frame, Color::Rgb(250, 220, 90), {ui::CENTER, {0, 0}, {525, 170}});
  selector->raycastTarget = false;
  // SettleWin looks for this source on the highlight itself, separate from the root's source that
  // plays the spin sound.
  auto* fanfare = selector->gameObject()->AddComponent<engine::AudioSource>();
  fanfare->clip = engine::AudioClip::Load("full_screen_reward");
  // Hidden until a win; the machine keeps a reference, so it need not find the object by name.
  selector->gameObject()->SetActive(false);
  machine->objSlotsSelector = selector->gameObject();
  // Reel c is column c; its entry cell 3c is at the top, where symbols come in.
  for (int cell = 0; cell < 9; ++cell) {
    // Cell 5 has 5 / 3 = 1 and 5 % 3 = 2, so it sits at x = 0, y = -165, the bottom of the middle
    // reel. Cells 1, 4 and 7 have remainder 1 and land on y = 0, where the highlight is centred.
    const float x = (cell / 3 - 1) * CELL_PITCH;
    const float y = (1 - cell % 3) * CELL_PITCH;
    // The prefix and number must match what the machine's Start searches for, or the cell stays
    // without an image there.
    engine::Image* image = ui::CreatePanel(PrefSlots::SLOT_SYMBOLS + std::to_string(cell), frame, Color::White(),
                                           {ui::CENTER, {x, y}, {CELL_SIZE, CELL_SIZE}});
    image->raycastTarget = false;
    image->preserveAspect = true;
  }
}

}  // namespace

GameObject* BuildSlotsGame(GameObject* canvas) {
  InHubWindow tree = CreateInHubWindow("Game_Slots", canvas, "Slot Machine", Color::Rgb(255, 240, 225));
  GameObject* root = tree.root;
  // Spin fetches this source from the machine's own object, so both belong on the root.
  root->AddComponent<engine::AudioSource>();
  auto* machine = root->AddComponent<SlotSymbolsMovement>();
  // Has to share the root with the machine, whose Start fetches it with GetComponent and sets its
  // main.
  auto* dispatcher = root->AddComponent<EventManagerSlots>();
  machine->spin = engine::AudioClip::Load("card_flip");
  // Start derives the number of cells from the sprite count, so the sprites must be in place
  // before it runs.
  AddSymbols(machine);

  ui::CreateLabel("Text_Slots_Rule", tree.window, "Three in the middle row win 2 coins", 28,
                  {ui::TOP, {0, -130}, {600, 50}});
  ui::CreateLabel("Text_Slots_Reward_Title", tree.window, "Coins:", 32, {ui::TOP, {-50, -190}, {150, 50}});
  // The initial "0" matches the machine's rewardCount, which is written here only after a win.
  machine->textReward = ui::CreateLabel("Text_Slots_Reward", tree.window, "0", 32, {ui::TOP, {60, -190}, {100, 50}});
  BuildReels(machine, tree.window);

  machine->buttonType[SlotSymbolsMovement::BUTTON_IDLE] = ui::CardSprite(Color::Rgb(90, 190, 110), "Slot_Spin_Idle");
  machine->buttonType[SlotSymbolsMovement::BUTTON_SPINNING] =
      ui::CardSprite(Color::Rgb(170, 170, 180), "Slot_Spin_Spinning");
  engine::Button* spin = ui::CreateControl(PrefSlots::BUTTON_SLOTS_SPIN, tree.window, "SPIN", Color::White(),
                                           {ui::BOTTOM, {0, 230}, {320, 120}}, "▶️");
  // Replaces the sprite the control was created with, so it looks the same before the first spin
  // as after each later one.
  spin->GetComponent<engine::Image>()->sprite = machine->buttonType[SlotSymbolsMovement::BUTTON_IDLE];
  machine->objSpinButton = spin->gameObject();
  dispatcher->Listen(*spin);
  dispatcher->Listen(*ui::CreateControl(PrefSlots::SLOTS_X, tree.window, "Close", Color::Rgb(230, 110, 100),
                                        {ui::BOTTOM, {0, 80}, {260, 90}}, "❌"));
  return root;
}

}  // namespace game
