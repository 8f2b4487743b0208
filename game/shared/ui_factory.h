#pragma once
// Building blocks of the game's screens, shared by every scene builder: canvases made for
// the portrait reference resolution, panels, labels, counters and controls.
//
// The convention every screen follows (the hub, its dialogs, the in-hub games and every
// game built next):
//
// - Pictures. The game has no art of its own: a picture is one emoji of Noto Color Emoji,
//   drawn by the engine's font engine (engine/ui/font.h) and shown by an Image
//   (Image::ShowGlyph, or CreatePicture here). Pick one a four-year-old knows at a glance
//   (🍼 milk, 🛁 bath, 🌙 sleep, 🎮 games, 🛒 shop, 🪙 coins, ❌ close, 🔄 again); keep one
//   meaning per picture across the game, and name pictures in the builder's table next to
//   the control's name and word.
// - Controls. Every control is CreateControl with a picture and a word: a rounded card of
//   its colour, a "Picture" child and a "Label" child (tests find the word there). A card
//   about as tall as wide (height >= 3/4 of the width) shows the picture above the word;
//   a wide one shows it left of the word. A control whose word is its picture (a digit
//   key, a board cell) passes no picture. Smallest control: 80 x 80 canvas units; the word
//   at least WORD_SMALL units.
// - Sizes and spacing, canvas units of the 720 x 1280 reference: SPACING between
//   neighbours and from the screen's edges; the picture takes PICTURE_ABOVE (above the
//   word) or PICTURE_BESIDE (left of it) of the card's height; words WORD_SMALL (cards
//   under 100 high), WORD (others) or larger for titles (40-48).
// - Text that is read sits on an opaque panel (PANEL_COLOR, or a card): never straight on
//   the 3D room, which changes colour. Dark text (TEXT_COLOR) on light cards; where a Part
//   fixes a light text colour (a "#FFD600" title), the panel under it is dark
//   (DARK_PANEL_COLOR) so the colour keeps its value and reads.
// - Layout. Anchor each element to the edge or corner it belongs to, so a screen wider
//   than 9:16 (3:4 tablets; canvases expand, see CreateCanvas) spreads out instead of
//   overlapping. In game scenes, the header that makes room for the banner holds only
//   what may move down by the banner's offset; nothing that moves covers what the game is
//   about (the hub's baby, a board).
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::ui {

// The screen size, in pixels, every layout is made for (portrait).
inline const engine::Vector2 REFERENCE_RESOLUTION{720, 1280};

// Shares of the parent's rectangle an element hangs from.
inline const engine::Vector2 CENTER{0.5f, 0.5f};
inline const engine::Vector2 TOP{0.5f, 1};
inline const engine::Vector2 BOTTOM{0.5f, 0};
inline const engine::Vector2 TOP_LEFT{0, 1};
inline const engine::Vector2 TOP_RIGHT{1, 1};
inline const engine::Vector2 BOTTOM_LEFT{0, 0};
inline const engine::Vector2 BOTTOM_RIGHT{1, 0};
inline const engine::Vector2 LEFT{0, 0.5f};
inline const engine::Vector2 RIGHT{1, 0.5f};

// Canvas units between neighbours and from the screen's edges.
inline constexpr float SPACING = 10;
// Share of a card's height its picture takes, above its word and left of it.
inline constexpr float PICTURE_ABOVE = 0.56f;
inline constexpr float PICTURE_BESIDE = 0.66f;
// Word sizes, canvas units: on cards under 100 high, and on the others.
inline constexpr int WORD_SMALL = 20;
inline constexpr int WORD = 24;

// Text colour on light cards and panels; the panel that holds text over a scene; the dark
// panel under light text colours that a Part fixes.
inline const engine::Color TEXT_COLOR = engine::Color::Rgb(50, 50, 50);
inline const engine::Color PANEL_COLOR = engine::Color::Rgb(255, 250, 240, 240);
inline const engine::Color DARK_PANEL_COLOR = engine::Color::Rgb(45, 50, 80, 235);

// Where an element sits: canvas units from its anchor, and its size.
struct Place {
  engine::Vector2 anchor = CENTER;
  engine::Vector2 position{0, 0};
  engine::Vector2 size{100, 100};
};

// The controller every control plays "Click" on, and the one dialogs play "Open" and
// "Close" on.
inline constexpr const char* BUTTON_ANIMATOR = "animators/button";
inline constexpr const char* DIALOG_ANIMATOR = "animators/dialog";

engine::RectTransform* RectOf(engine::GameObject* object);

// A root canvas (parent null) or a nested one, scaled to the screen: the reference
// resolution fits the screen and the canvas grows on the longer side (Expand), so a 3:4
// tablet gets a wider canvas of the same height, not a shorter one.
engine::GameObject* CreateCanvas(const std::string& name, engine::GameObject* parent, int sortingOrder);
engine::GameObject* CreateElement(const std::string& name, engine::GameObject* parent, const Place& place);
// An element covering its parent.
engine::GameObject* CreateStretched(const std::string& name, engine::GameObject* parent);
// An image covering its parent (backgrounds, dimming and loading screens).
engine::Image* CreateBackdrop(const std::string& name, engine::GameObject* parent, const engine::Color& color);
engine::Image* CreatePanel(const std::string& name, engine::GameObject* parent, const engine::Color& color,
                           const Place& place);
// A panel with rounded corners (the cards of controls and counters).
engine::Image* CreateCard(const std::string& name, engine::GameObject* parent, const engine::Color& color,
                          const Place& place);
// A white sprite with rounded corners, nine-sliced, for cards; tinted by the image's colour.
// With a colour: the sprite in that colour (pictures that carry their colour).
std::shared_ptr<engine::Sprite> CardSprite(const engine::Color& color = engine::Color::White(),
                                           const std::string& name = "Card");
engine::Text* CreateLabel(const std::string& name, engine::GameObject* parent, const std::string& text, int fontSize,
                          const Place& place);
// An emoji's picture (one character, such as "🍼") kept in its shape; it takes no presses.
engine::Image* CreatePicture(const std::string& name, engine::GameObject* parent, const std::string& picture,
                             const Place& place);
// A control: a rounded card of `color` with its "Picture" and its word (a "Label" child),
// laid out as the convention above says, and a "Click" state. An empty `picture` centres
// the word alone.
engine::Button* CreateControl(const std::string& name, engine::GameObject* parent, const std::string& label,
                              const engine::Color& color, const Place& place, const std::string& picture = "");
// A counter: an opaque card with its picture on the left, a small caption and the value
// on the right; returns the value's text (named "Value"; the caption is "Caption").
engine::Text* CreateCounter(const std::string& name, engine::GameObject* parent, const std::string& picture,
                            const std::string& caption, const Place& place);
// A hidden red dot in the top right corner of `control` (new, ready); it takes no presses.
engine::GameObject* CreateMarker(const std::string& name, engine::GameObject* control);
// Adds an animator playing the controller at `path` (BUTTON_ANIMATOR, DIALOG_ANIMATOR...).
void Animate(engine::GameObject* object, const std::string& path);

}  // namespace game::ui
