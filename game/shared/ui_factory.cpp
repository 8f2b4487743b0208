/*
 * Builds the game's screen elements in layers: canvases, elements and stretched elements create
 * the UI object and set its rectangle, panels, labels and pictures put a graphic on it, and
 * controls and counters combine these. A Place passes down through the layers, and composite
 * elements work out new Places for their children from its size. Words on controls are measured
 * and shrunk before their label is made. Cards share one white sprite kept in a service of the
 * current runtime, so a runtime has to exist before the first card, control or counter is created.
 */
#include "game/shared/ui_factory.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/ui/font.h"

namespace game::ui {
namespace {

// The card sprite: pixels, and the radius of its corners (also its nine-slice border).
constexpr int CARD_PIXELS = 48;
constexpr int CARD_RADIUS = 16;

// The white card every control and counter is tinted from, made once per runtime.
struct CardCache : engine::Service {
  // Empty until the first CreateCard fills it. Cards of one runtime point to this same sprite, so
  // changing its pixels or border changes them all; tint the Image instead.
  std::shared_ptr<engine::Sprite> white;
};

// The smallest a word is shrunk to.
constexpr int MIN_WORD = 14;

// Lines `text` takes wrapped at spaces into `width` at `size`; 0 when a word alone is wider.
int LinesAt(const std::string& text, int size, float width) {
  engine::Fonts& fonts = engine::Fonts::Current();
  const float space = fonts.Measure(" ", static_cast<float>(size));
  int lines = 1;
  float line = -space;
  std::size_t start = 0;
  // The <= lets an empty text make one pass, with an empty word, so it counts as one line. After
  // the last word start is size + 1 and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const float word = fonts.Measure(std::string_view(text).substr(start, end - start), static_cast<float>(size));
    if (word > width) return 0;
    if (line + space + word > width) {
      ++lines;
      line = word;
    } else {
      line += space + word;
    }
    start = end + 1;
  }
  return lines;
}

// The largest size, `size` at most, at which `text` fits `box`: on one line, or on as many
// as the box is tall enough for, each word whole.
int FitWord(const std::string& text, int size, engine::Vector2 box) {
  engine::Fonts& fonts = engine::Fonts::Current();
  for (; size > MIN_WORD; --size) {
    // A little room to spare: drawn at the screen's size, letters round differently.
    const int lines = LinesAt(text, size, box.x * 0.94f);
    // A single line is accepted on its width alone; the box's height is tested from two lines up.
    // A result of 0 passes neither test, so the size drops by one and is tried again.
    if (lines == 1) return size;
    if (lines > 1 && fonts.LineHeight(static_cast<float>(size)) * static_cast<float>(lines) <= box.y) return size;
  }
  // Returned without measuring, so a long word can still be wider than its box. A requested size
  // under 14 also ends here and comes back as 14.
  return MIN_WORD;
}

// A control's word, made to fit its part of the card.
engine::Text* Word(engine::GameObject* control, const std::string& text, int size, const Place& place) {
  // The size is settled once, for the text given here; a longer text set on the label later is not
  // fitted again.
  return CreateLabel("Label", control, text, FitWord(text, size, place.size), place);
}

}  // namespace

engine::RectTransform* RectOf(engine::GameObject* object) {
  // The cast is unchecked: the object must have a RectTransform, as those from CreateUIObject do
  // here. With a plain transform the behaviour is undefined.
  return static_cast<engine::RectTransform*>(object->transform());
}

engine::GameObject* CreateCanvas(const std::string& name, engine::GameObject* parent, int sortingOrder) {
  engine::GameObject* object = engine::CreateUIObject(name, parent);
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = REFERENCE_RESOLUTION;
  // Expand takes the smaller of the two scale factors. On a 1536 x 2048 screen they are 2.13 and
  // 1.6, so the canvas measures 960 x 1280 units.
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  scaler->matchWidthOrHeight = 0;
  return object;
}

engine::GameObject* CreateElement(const std::string& name, engine::GameObject* parent, const Place& place) {
  engine::GameObject* object = engine::CreateUIObject(name, parent);
  engine::RectTransform* rect = RectOf(object);
  // With both anchors on one point the parent's size adds nothing, so sizeDelta is the element's
  // own size.
  rect->anchorMin = rect->anchorMax = place.anchor;
  rect->sizeDelta = place.size;
  rect->SetAnchoredPosition(place.position);
  return object;
}

engine::GameObject* CreateStretched(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::CreateUIObject(name, parent);
  engine::RectTransform* rect = RectOf(object);
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // The anchors already span the parent from corner to corner, so zero here means exactly its
  // size, also when the parent is resized.
  rect->sizeDelta = {0, 0};
  rect->SetAnchoredPosition({0, 0});
  return object;
}

engine::Image* CreateBackdrop(const std::string& name, engine::GameObject* parent, const engine::Color& color) {
  auto* image = CreateStretched(name, parent)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Image* CreatePanel(const std::string& name, engine::GameObject* parent, const engine::Color& color,
                           const Place& place) {
  auto* image = CreateElement(name, parent, place)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

std::shared_ptr<engine::Sprite> CardSprite(const engine::Color& color, const std::string& name) {
  auto texture = std::make_shared<engine::Texture2D>(CARD_PIXELS, CARD_PIXELS, name);
  const float r = CARD_RADIUS, size = CARD_PIXELS;
  for (int row = 0; row < CARD_PIXELS; ++row) {
    for (int column = 0; column < CARD_PIXELS; ++column) {
      // Distance of the pixel's centre outside the rounded rectangle, in pixels.
      const float x = column + 0.5f, y = row + 0.5f;
      const float dx = std::max({r - x, x - (size - r), 0.0f});
      const float dy = std::max({r - y, y - (size - r), 0.0f});
      const float outside = std::sqrt(dx * dx + dy * dy) - r;
      engine::Color c = color;
      // Turns distance into coverage, which smooths the edge. The corner pixel lies 15.5 from the
      // arc's centre on both axes, about 21.9 away and 5.9 outside, so its alpha is 0. In the
      // middle of a side the outermost pixel has -0.5 and stays full.
      c.a *= std::clamp(0.5f - outside, 0.0f, 1.0f);
      texture->SetPixel(column, row, c);
    }
  }
  texture->Apply();
  auto sprite = engine::Sprite::FromTexture(texture);
  sprite->name = name;
  // Borders as wide as the radius keep the corners unstretched when sliced; of the 48 pixels, the
  // middle 16 stretch.
  sprite->border = {r, r, r, r};
  return sprite;
}

engine::Image* CreateCard(const std::string& name, engine::GameObject* parent, const engine::Color& color,
                          const Place& place) {
  engine::Image* image = CreatePanel(name, parent, color, place);
  CardCache& cache = engine::Runtime::Current()->GetService<CardCache>();
  if (!cache.white) cache.white = CardSprite();
  image->sprite = cache.white;
  image->type = engine::Image::Type::Sliced;
  return image;
}

engine::Text* CreateLabel(const std::string& name, engine::GameObject* parent, const std::string& text, int fontSize,
                          const Place& place) {
  auto* label = CreateElement(name, parent, place)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = TEXT_COLOR;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // Labels are read, not pressed: a press goes to the control below.
  label->raycastTarget = false;
  return label;
}

engine::Image* CreatePicture(const std::string& name, engine::GameObject* parent, const std::string& picture,
                             const Place& place) {
  auto* image = CreateElement(name, parent, place)->AddComponent<engine::Image>();
  image->raycastTarget = false;
  // Without the picture (its font missing: logged) the word stands alone, never a blank box.
  if (!image->ShowGlyph(picture)) image->SetEnabled(false);
  return image;
}

engine::Button* CreateControl(const std::string& name, engine::GameObject* parent, const std::string& label,
                              const engine::Color& color, const Place& place, const std::string& picture) {
  engine::Image* image = CreateCard(name, parent, color, place);
  engine::GameObject* object = image->gameObject();
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  const float w = place.size.x, h = place.size.y;
  const int fontSize = h < 100 ? WORD_SMALL : WORD;
  // Three layouts, chosen by picture and shape: a 100 x 80 card passes the 0.75 test (80 >= 75)
  // and stacks its parts, while a 120 x 80 card (80 < 90) sets them side by side.
  if (picture.empty()) {
    Word(object, label, h < 80 ? WORD_SMALL : 26, {CENTER, {0, 0}, {w - SPACING, h}});
  } else if (h >= 0.75f * w) {
    // The picture above its word.
    const float side = std::min(w - 2 * SPACING, h * PICTURE_ABOVE);
    // Leaves half a SPACING above the picture, between picture and word, and below the word. For a
    // 160 x 160 card side is 89.6 and band 55.4, and with three gaps of 5 they add up to 160.
    const float top = h / 2 - SPACING / 2 - side / 2;
    CreatePicture("Picture", object, picture, {CENTER, {0, top}, {side, side}});
    const float band = h - side - SPACING * 1.5f;
    Word(object, label, fontSize, {BOTTOM, {0, SPACING / 2 + band / 2}, {w - SPACING, band}});
  } else {
    // The picture left of its word.
    const float side = h * PICTURE_BESIDE;
    // The picture gets the same margin on its left as above and below. For a 300 x 100 card side
    // is 66 and left 17, so the word starts at 88 and is 202 wide.
    const float left = (h - side) / 2;
    CreatePicture("Picture", object, picture, {LEFT, {left + side / 2, 0}, {side, side}});
    const float start = left + side + SPACING / 2;
    const float width = w - start - SPACING;
    Word(object, label, h < 80 ? WORD_SMALL : 26, {LEFT, {start + width / 2, 0}, {width, h - SPACING}});
  }
  Animate(object, BUTTON_ANIMATOR);
  return button;
}

engine::Text* CreateCounter(const std::string& name, engine::GameObject* parent, const std::string& picture,
                            const std::string& caption, const Place& place) {
  engine::Image* card = CreateCard(name, parent, PANEL_COLOR, place);
  card->raycastTarget = false;
  engine::GameObject* object = card->gameObject();
  const float w = place.size.x, h = place.size.y;
  const float side = std::min(h - 2 * SPACING, w * 0.4f);
  CreatePicture("Picture", object, picture, {LEFT, {SPACING + side / 2, 0}, {side, side}});
  // Caption and value share the column right of the picture. In a 200 x 80 counter the picture
  // ends at 70, and the column starts at 75 and is 120 wide. Neither text goes through FitWord, so
  // long ones are not shrunk.
  const float start = SPACING * 1.5f + side;
  const float width = w - start - SPACING / 2;
  const float half = (h - SPACING) / 2;
  CreateLabel("Caption", object, caption, WORD_SMALL - 2, {LEFT, {start + width / 2, half / 2}, {width, half}});
  return CreateLabel("Value", object, "", 30, {LEFT, {start + width / 2, -half / 2}, {width, half + SPACING}});
}

engine::GameObject* CreateMarker(const std::string& name, engine::GameObject* control) {
  // The dot's centre lies 8 units inside the corner, so at 28 units wide it reaches 6 beyond the
  // control's edge. Show it by activating the returned object.
  engine::Image* dot = CreatePanel(name, control, engine::Color::Rgb(235, 40, 40), {{1, 1}, {-8, -8}, {28, 28}});
  dot->sprite = CardSprite(engine::Color::White(), "Marker");
  dot->raycastTarget = false;
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

void Animate(engine::GameObject* object, const std::string& path) {
  // Each call adds another Animator, and CreateControl has already called this for its object.
  object->AddComponent<engine::Animator>()->runtimeAnimatorController = engine::AnimatorController::Load(path);
}

}  // namespace game::ui
