/*
 * Fills the level-complete popup from a list of ten values read by position, so their order and
 * types are a contract with whoever shows it. OnShowing first clears what an earlier showing left
 * behind, then sets the texts, the star and the buttons, and brings the gift bar up to date. If a
 * gift was won it also starts IPlayGift, timed to follow the bar, and keeps its handle so that the
 * next ResetUI can stop it.
 */
#include "game/line_puzzle/level_complete_popup_zm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/progress_bar_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"
#include "game/line_puzzle/main_dots.h"

namespace game {
namespace {

// The type must match exactly: a missing slot, or a long where an int is asked for, gives 0 or
// false instead of throwing.
template <class T>
T Value(const PopupDataZM& data, std::size_t i) {
  return i < data.size() && data[i].type() == typeid(T) ? std::any_cast<T>(data[i]) : T{};
}

}  // namespace

std::string ColorToHex(const engine::Color& color) {
  // The clamp keeps each channel to two hex digits, so six characters and the terminator fit in
  // text. For example 0.5 gives 127.5, rounded to 128 and written as 80.
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

// The routine is stopped as well as the layer hidden, or a gift still waiting from an earlier
// showing could open the box over this one.
void LevelCompletePopupZM::ResetUI() {
  if (*giftRoutine_) StopRoutine(*giftRoutine_);
  if (engine::CanvasGroup* layer = giftLayer.get()) {
    UIAnimationZM::DestroyAllAnimations(layer->gameObject());
    layer->gameObject()->SetActive(false);
    layer->alpha = 0;
  }
  if (engine::CanvasGroup* star = starContainer.get()) UIAnimationZM::DestroyAllAnimations(star->gameObject());
}

void LevelCompletePopupZM::OnShowing(const PopupDataZM& data) {
  ResetUI();
  const bool isLast = Value<bool>(data, 0);
  const int moves = Value<int>(data, 1);
  const int limit = Value<int>(data, 2);
  const bool withinLimit = Value<bool>(data, 3);
  const bool hadStar = Value<bool>(data, 4);
  const bool beyond = Value<bool>(data, 5);
  const bool gift = Value<bool>(data, 6);
  const int furthestBefore = Value<int>(data, 7);
  const int number = Value<int>(data, 8);
  // At least 1, as it is a divisor below.
  const int every = std::max(1, Value<int>(data, 9));
  const std::string hex = ColorToHex(numMovesColor);
  if (engine::Text* t = numMovesText.get())
    t->text = "You completed the level in <color=#" + hex + ">" + std::to_string(moves) + "</color> moves!";
  engine::CanvasGroup* star = starContainer.get();
  engine::Text* starLabel = starText.get();
  // An earlier star is asked for first, so solving the level again within the limit isn't
  // announced as a new star.
  if (hadStar) {
    if (star) star->alpha = 1;
    if (starLabel) starLabel->text = "";
  } else if (withinLimit) {
    if (starLabel) starLabel->text = "You earned +1 star!";
    if (star) {
      star->alpha = 0;
      UIAnimationZM* scale = UIAnimationZM::CreateAnimation(UIAnimationZM::Type::ScaleX, star->gameObject(), false, 1.5f, 1, 0.75f);
      UIAnimationZM* scaleY = UIAnimationZM::CreateAnimation(UIAnimationZM::Type::ScaleY, star->gameObject(), false, 1.5f, 1, 0.75f);
      UIAnimationZM* fade = UIAnimationZM::Alpha(star, 0, 1, 0.75f);
      for (UIAnimationZM* a : {scale, scaleY, fade}) {
        a->startDelay = animDuration;
        a->startOnFirstFrame = true;
        a->style = UIAnimationZM::Style::EaseIn;
        a->Play();
      }
    }
  } else {
    if (star) star->alpha = 0;
    if (starLabel)
      starLabel->text = "Complete the level in <color=#" + hex + ">" + std::to_string(limit) + "</color> moves to earn a star!";
  }
  if (engine::GameObject* next = nextLevelButton.get()) next->SetActive(!isLast);
  if (engine::GameObject* menu = backToMenuButton.get()) menu->SetActive(isLast);

  const int from = furthestBefore % every;
  ProgressBarZM* bar = giftProgressBar.get();
  engine::Text* barText = giftProgressText.get();
  if (!beyond) {
    if (barText) barText->text = std::to_string(from) + " / " + std::to_string(every);
    if (bar) bar->SetProgress(static_cast<float>(from) / static_cast<float>(every));
  } else {
    // With every at 25, going from 24 to level 25 with a gift must end at 25; 25 % 25 would run
    // the bar back to 0.
    const int to = gift ? every : number % every;
    // Leaves time for the popup and, within the limit, for the star's 0.75: an animDuration of 0.5
    // gives 1.5, or 0.75 when over the limit.
    const float delay = 0.75f * (withinLimit ? 1.0f : 0.0f) + animDuration + 0.25f;
    if (barText) barText->text = std::to_string(to) + " / " + std::to_string(every);
    if (bar)
      bar->SetProgressAnimated(static_cast<float>(from) / static_cast<float>(every),
                               static_cast<float>(to) / static_cast<float>(every), 0.5f, delay);
    if (gift) *giftRoutine_ = StartRoutine(IPlayGift(delay + 0.75f));
  }
  if (ValuesDots* values = ValuesDots::Find()) values->UpdateCoinsCount(ValuesDots::COINS_PER_LEVEL);
}

engine::Routine LevelCompletePopupZM::IPlayGift(float delay) {
  co_await engine::Seconds(delay);
  engine::CanvasGroup* layer = giftLayer.get();
  if (!layer) co_return;
  if (SoundManagerZM::Exists()) SoundManagerZM::Instance()->Play("gift-awarded");
  layer->gameObject()->SetActive(true);
  UIAnimationZM::Alpha(layer, 0, 1, 0.5f)->Play();
  if (auto* rect = engine::AsRectTransform(layer->transform())) {
    for (auto type : {UIAnimationZM::Type::ScaleX, UIAnimationZM::Type::ScaleY}) {
      UIAnimationZM* grow = UIAnimationZM::CreateAnimation(type, rect->gameObject(), false, 0.3f, 1, 1);
      grow->style = UIAnimationZM::Style::EaseOut;
      grow->Play();
    }
  }
  // Counted from the start of the 0.5 fade-in, so the box stays full for about 2 seconds. The
  // layer is looked up again after each wait because it may be gone by then.
  co_await engine::Seconds(2.5);
  if (!giftLayer) co_return;
  UIAnimationZM::Alpha(giftLayer.get(), 1, 0, 0.5f)->Play();
  co_await engine::Seconds(0.5);
  if (engine::CanvasGroup* l = giftLayer.get()) {
    l->gameObject()->SetActive(false);
    l->alpha = 1;
  }
}

}  // namespace game
