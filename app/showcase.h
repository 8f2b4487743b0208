#pragma once
// A small scene that exercises every kind of drawing: a lit cube and sphere, a sprite,
// a button with a label and a particle burst. `bimbly --showcase` opens it.
namespace app {

constexpr int SHOWCASE_SCENE = 100;
// Where the button is, in screen pixels from the top left on the default 720x1280 screen.
constexpr int SHOWCASE_BUTTON_X = 210, SHOWCASE_BUTTON_Y = 990, SHOWCASE_BUTTON_W = 300, SHOWCASE_BUTTON_H = 100;

void RegisterShowcase();

}  // namespace app
