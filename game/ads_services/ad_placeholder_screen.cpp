/*
 * Builds a hidden canvas and registers as the presenter of the platform's ad host, which calls
 * Present when an ad opens or closes. Opening restarts the countdown and shows the canvas; Update
 * then runs the time down. The end of the countdown and the button both just call Finish on the
 * host. The canvas is hidden again when the host sends Closed, not by Finish's callers.
 */
#include "game/ads_services/ad_placeholder_screen.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/resources/settings.h"
#include "engine/time/time.h"
#include "game/shared/ui_factory.h"
#include "platform/services.h"

namespace game {

using engine::Color;
using engine::GameObject;

AdPlaceholderScreen::AdPlaceholderScreen() : seconds(engine::Settings::GetFloat("ads.placeholderSeconds", 5)) {}

void AdPlaceholderScreen::Awake() {
  if (!engine::Runtime::Current()->backend().IsHeadless()) Install();
}

void AdPlaceholderScreen::Install() {
  // A second call would build another canvas and register the presenter again.
  if (installed) return;
  installed = true;

  GameObject* root = ui::CreateCanvas(CANVAS_AD_PLACEHOLDER, gameObject(), SORTING_ORDER);
  // Covers the screen and takes every press, so nothing under the ad reacts.
  ui::CreateBackdrop("Image_Ad_Background", root, Color::Rgb(30, 30, 40));
  title = ui::CreateLabel(TEXT_AD_TITLE, root, "", 40, {{0.5f, 0.6f}, {0, 0}, {640, 120}});
  title->color = Color::White();
  countdown = ui::CreateLabel(TEXT_AD_COUNTDOWN, root, "", 32, {{0.5f, 0.45f}, {0, 0}, {640, 80}});
  countdown->color = Color::Rgb(250, 210, 40);
  engine::WeakRef<AdPlaceholderScreen> self(this);
  ui::CreateControl(BUTTON_AD_CLOSE, root, TEXT_CLOSE, Color::Rgb(235, 235, 235), {{0.5f, 0.2f}, {0, 0}, {260, 100}},
                    "❌")
      ->onClick.Add(*this, [this](GameObject*) { Close(); });
  root->SetActive(false);
  canvas = root;

  platform::FullScreenAdHost& host = platform::Services::AdScreen();
  // With auto-finish off, the countdown, the button or OnDestroy has to call Finish to end an ad.
  host.SetAutoFinish(false);
  host.SetPresenter([self](platform::AdPresenterEvent event, const platform::ShownAd& ad) {
    if (self) self->Present(event, ad);
  });
}

void AdPlaceholderScreen::Present(platform::AdPresenterEvent event, const platform::ShownAd& ad) {
  if (!canvas) return;
  if (event == platform::AdPresenterEvent::Closed) {
    canvas->SetActive(false);
    return;
  }
  if (title) title->text = ad.format == "rewarded" ? "Video ad\nWatch it to the end for your reward" : "Advertisement";
  // Starts from the full length again, whatever an ad closed early left over.
  remaining = seconds;
  ShowCountdown();
  canvas->SetActive(true);
}

void AdPlaceholderScreen::ShowCountdown() {
  // Rounds up, so 4.2 seconds left reads as 5 s and the text does not say 0 while time remains.
  if (countdown) countdown->text = "The ad ends in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}

void AdPlaceholderScreen::Update() {
  // The canvas's active flag doubles as the "ad on screen" state, so no time is counted between
  // ads.
  if (!canvas || !canvas->activeSelf()) return;
  // Real time: a game that stopped its clock must not keep the ad on screen.
  remaining -= engine::Time::unscaledDeltaTime();
  if (remaining > 0) return ShowCountdown();
  platform::Services::AdScreen().Finish(true);
}

void AdPlaceholderScreen::Close() { platform::Services::AdScreen().Finish(false); }

void AdPlaceholderScreen::OnDestroy() {
  if (!installed) return;
  engine::Runtime* runtime = engine::Runtime::Current();
  // The runtime or the host may already be gone at this point, so each is checked before use.
  auto* host = runtime ? runtime->FindService<platform::FullScreenAdHost>() : nullptr;
  if (!host) return;
  // The presenter is removed first, so that Finish does not call back into a component being
  // destroyed.
  host->SetPresenter(nullptr);
  // An ad left on screen with no one to close it would hold its network's answer forever.
  host->Finish(false);
}

}  // namespace game
