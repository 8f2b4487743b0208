#pragma once
// The pieces every match-3 popup is made of: the dimmed card with its picture and title,
// its buttons and their presses, the close button and a price with its coin.
#include <string>

#include "engine/ui/button.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/shared/ui_factory.h"

namespace m3_popup {

inline const engine::Color CARD = engine::Color::Rgb(255, 246, 225);
inline const engine::Color GO = engine::Color::Rgb(130, 210, 110);
inline const engine::Color STOP = engine::Color::Rgb(255, 150, 140);
inline const engine::Color SHOP = engine::Color::Rgb(255, 214, 90);
inline const engine::Color CALM = engine::Color::Rgb(150, 200, 255);

inline constexpr float CARD_WIDTH = 600;
inline const engine::Vector2 BUTTON{250, 150};

struct Popup {
  engine::GameObject* root;
  engine::GameObject* image;  // the card, "Image"
  AnimationEventManagerM3* events;
};

// A popup over the dimmed screen: its card "Image" with a picture and a title; hidden.
Popup AddPopup(engine::GameObject* canvas, const char* name, const char* picture, int titleId, const char* title,
               float height = 760);
engine::Button* AddButton(engine::GameObject* parent, const char* name, int wordId, const char* word,
                          const engine::Color& color, const game::ui::Place& place, const char* picture);
void AddClose(const Popup& p);
// A price label "Price" with its coin, inside a button.
void AddPrice(engine::Button* button, int price);

// Calls `act` on the popup's events with the pressed button.
template <class F>
void OnClick(engine::Button* button, AnimationEventManagerM3* events, F act) {
  button->onClick.Add(*events, [events, act](engine::GameObject* pressed) { act(*events, pressed); });
}

}  // namespace m3_popup
