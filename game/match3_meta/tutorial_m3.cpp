/*
 * Builds the help popup and steps through its pages. BuildTutorials creates the popup, turns each
 * entry of a constant page table into a group of pictures with a text line, and hands the groups
 * in table order to a TutorialM3 component. That component keeps the index of the page to show:
 * enabling it hides the whole list and shows that page, while the Next and Back buttons hide the
 * current page, move the index within the list and show the new one.
 */
#include "game/match3_meta/tutorial_m3.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/m3_popup_parts.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/moves_label_m3.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

namespace ui = game::ui;
using engine::GameObject;

// A page shows a few sweets as they stand on the board, an arrow and what they make.
// A picture is one of the board's own ("Items/...") or an emoji.
struct Cell {
  const char* picture;
  float x, y;  // in cells, from the group's bottom left
};

struct Page {
  std::vector<Cell> cells;
  const char* made;
  const char* line;  // the default of the page's text
};

// Built once, on the first call, so the reference stays valid for later calls. The position in the
// table is also the page number and the offset of its text id, so reordering pages means
// reordering their texts.
const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      {{{"Items/item_0", 0, 0}, {"Items/item_0", 1, 0}, {"Items/item_0", 2, 0}}, "✨",
       "Swap two sweets to make a row of three"},
      {{{"Items/item_1", 0, 0}, {"Items/item_1", 1, 0}, {"Items/item_1", 2, 0}, {"Items/item_1", 3, 0}},
       "Items/striped_h_1",
       "Four in a row make a striped sweet"},
      {{{"Items/item_2", 0, 0}, {"Items/item_2", 1, 0}, {"Items/item_2", 2, 0}, {"Items/item_2", 0, 1},
        {"Items/item_2", 0, 2}},
       "Items/package_2",
       "Five in an L or a T make a package"},
      {{{"Items/item_3", 0, 0}, {"Items/item_3", 1, 0}, {"Items/item_3", 2, 0}, {"Items/item_3", 3, 0},
        {"Items/item_3", 4, 0}},
       "Items/multicolor",
       "Five in a row make a rainbow sweet"},
      {{{"🎯", 0, 0}, {MovesLabelM3::MOVES_PICTURE, 1.4f, 0}}, "🏆", "Reach the goals before the moves run out"},
  };
  return pages;
}

constexpr float CELL = 64;
constexpr float MADE = 110;
constexpr float ARROW = 70;
constexpr float GAP = 24;

engine::Image* Picture(const std::string& name, GameObject* parent, const std::string& picture,
                       const ui::Place& place) {
  // Emoji need no further work; a board picture gets its sprite from BoardLooks instead.
  if (!picture.starts_with("Items/")) return ui::CreatePicture(name, parent, picture, place);
  engine::Image* image = ui::CreatePicture(name, parent, "", place);
  image->sprite = BoardLooks::Get(picture);
  image->preserveAspect = true;
  // Without a sprite the image is switched off, and the rest of the page keeps its layout.
  image->SetEnabled(image->sprite != nullptr);
  return image;
}

GameObject* BuildPage(GameObject* parent, int index, const Page& page) {
  GameObject* root = ui::CreateElement("Page" + std::to_string(index + 1), parent,
                                       {ui::CENTER, {0, 0}, {m3_popup::CARD_WIDTH, 420}});
  // The group's size comes from its furthest cells, so an L of three by three counts 3 columns and
  // 3 rows though it has five sweets.
  float columns = 0, rows = 0;
  for (const Cell& c : page.cells) {
    columns = std::max(columns, c.x + 1);
    rows = std::max(rows, c.y + 1);
  }
  // The sweets, the arrow and what they make, in one row centred on the card.
  const float width = columns * CELL + GAP + ARROW + GAP + MADE;
  // With three sweets in a row the width is 192 + 24 + 70 + 24 + 110 = 420, so left is -210, the
  // first sweet's centre -178, the arrow's 41 and the result's 155, whose right edge lands on 210.
  const float left = -width / 2;
  // Centres the rows on the arrow's height of 60: three rows start at -36 and have their centres
  // at -4, 60 and 124.
  const float rowsBottom = 60 - rows * CELL / 2;
  // Places are centres, hence the half cell; the 6 taken off the size leaves a gap between
  // neighbours.
  for (const Cell& c : page.cells)
    Picture("Sweet", root, c.picture,
            {ui::CENTER, {left + (c.x + 0.5f) * CELL, rowsBottom + (c.y + 0.5f) * CELL}, {CELL - 6, CELL - 6}});
  const float arrowX = left + columns * CELL + GAP + ARROW / 2;
  ui::CreatePicture("Arrow", root, "👉", {ui::CENTER, {arrowX, 60}, {ARROW, ARROW}});
  Picture("Made", root, page.made, {ui::CENTER, {arrowX + ARROW / 2 + GAP + MADE / 2, 60}, {MADE, MADE}});
  engine::Text* line = AddLocalizedLabel("Text", root, text_id_m3::HELP_PAGES + index, page.line, 32,
                                         {ui::CENTER, {0, -110}, {m3_popup::CARD_WIDTH - 60, 90}});
  line->alignment = engine::TextAnchor::MiddleCenter;
  return root;
}

}  // namespace

// BuildTutorials leaves the pages as they were created, so they are hidden here before the one at
// the kept index is shown.
void TutorialM3::OnEnable() {
  for (const auto& page : tutorials)
    if (page) page->SetActive(false);
  SetTutorial();
}

void TutorialM3::SetTutorial() {
  // The index is a public field, so a value outside the list shows no page instead of reading past
  // the end.
  if (i < 0 || i >= static_cast<int>(tutorials.size())) return;
  if (const auto& page = tutorials[static_cast<std::size_t>(i)]) page->SetActive(true);
}

void TutorialM3::Next() { Step(1); }
void TutorialM3::Back() { Step(-1); }

void TutorialM3::Step(int by) {
  // A popup without pages has nothing to step through.
  if (tutorials.empty()) return;
  if (i >= 0 && i < static_cast<int>(tutorials.size()))
    if (const auto& page = tutorials[static_cast<std::size_t>(i)]) page->SetActive(false);
  // The check for an empty list keeps the upper bound at 0 or more, as std::clamp needs. At either
  // end the index stays put: Back on page 0 gives clamp(-1) = 0, and the page just hidden is shown
  // again.
  i = std::clamp(i + by, 0, static_cast<int>(tutorials.size()) - 1);
  SetTutorial();
}

void BuildTutorials(GameObject* canvas, MenuReferenceM3& menus) {
  using namespace m3_popup;
  Popup p = AddPopup(canvas, "Tutorials", "❓", text_id_m3::HOW_TO_PLAY, "How to play", 860);
  GameObject* pages = ui::CreateElement("Pages", p.image, {ui::CENTER, {0, -10}, {CARD_WIDTH, 420}});
  auto* viewer = p.root->AddComponent<TutorialM3>();
  for (std::size_t n = 0; n < Pages().size(); ++n)
    viewer->tutorials.emplace_back(BuildPage(pages, static_cast<int>(n), Pages()[n]));
  // Back and Next are 150 wide at -215 and 215, Play is 230 wide in the middle: Back ends at -140
  // and Play starts at -115, leaving 25 between them.
  const engine::Vector2 step{150, 130};
  engine::Button* back = AddButton(p.image, "Back", text_id_m3::BACK, "Back", CALM, {ui::BOTTOM, {-215, 100}, step}, "⬅️");
  back->onClick.Add(*viewer, [viewer](GameObject*) { viewer->Back(); });
  engine::Button* next = AddButton(p.image, "Next", text_id_m3::NEXT, "Next", CALM, {ui::BOTTOM, {215, 100}, step}, "➡️");
  next->onClick.Add(*viewer, [viewer](GameObject*) { viewer->Next(); });
  // Back to the game the pause popup was opened from.
  OnClick(AddButton(p.image, "Play", text_id_m3::PLAY, "Play", GO, {ui::BOTTOM, {0, 100}, {230, 150}}, "▶️"), p.events,
          [](AnimationEventManagerM3& e, GameObject*) {
            e.PlayTutorial();
            e.CloseMenu();
          });
  menus.Tutorials = p.root;
}
