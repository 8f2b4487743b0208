#pragma once
// Building blocks of the game's screens, shared by every scene builder: canvases made for
// the portrait reference resolution, panels, labels and controls. Every control has a
// picture (its colour), a readable label and a "Click" animation.
#include <string>

#include "engine/core/math.h"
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

// A root canvas (parent null) or a nested one, scaled to the screen by its width.
engine::GameObject* CreateCanvas(const std::string& name, engine::GameObject* parent, int sortingOrder);
engine::GameObject* CreateElement(const std::string& name, engine::GameObject* parent, const Place& place);
// An element covering its parent.
engine::GameObject* CreateStretched(const std::string& name, engine::GameObject* parent);
// An image covering its parent (backgrounds, dimming and loading screens).
engine::Image* CreateBackdrop(const std::string& name, engine::GameObject* parent, const engine::Color& color);
engine::Image* CreatePanel(const std::string& name, engine::GameObject* parent, const engine::Color& color,
                           const Place& place);
engine::Text* CreateLabel(const std::string& name, engine::GameObject* parent, const std::string& text, int fontSize,
                          const Place& place);
// A coloured button with its label centred on it (a "Label" child) and a "Click" state.
engine::Button* CreateControl(const std::string& name, engine::GameObject* parent, const std::string& label,
                              const engine::Color& color, const Place& place);
// A hidden red dot in the top right corner of `control` (new, ready); it takes no presses.
engine::GameObject* CreateMarker(const std::string& name, engine::GameObject* control);
// Adds an animator playing the controller at `path` (BUTTON_ANIMATOR, DIALOG_ANIMATOR...).
void Animate(engine::GameObject* object, const std::string& path);

}  // namespace game::ui
