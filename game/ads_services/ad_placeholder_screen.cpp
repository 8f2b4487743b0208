#include "game/ads_services/ad_placeholder_screen.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/resources/settings.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/services.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

GameObject* Element(const char* name, GameObject* parent, Vector2 anchor, Vector2 size) {
  GameObject* g = engine::CreateUIObject(name, parent);
  Rect(g)->anchorMin = Rect(g)->anchorMax = anchor;
  Rect(g)->sizeDelta = size;
  return g;
}

engine::Text* Label(GameObject* g, int fontSize, Color color) {
  auto* text = g->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

}  // namespace

AdPlaceholderScreen::AdPlaceholderScreen() : seconds(engine::Settings::GetFloat("ads.placeholderSeconds", 5)) {}

void AdPlaceholderScreen::Awake() {
  if (!engine::Runtime::Current()->backend().IsHeadless()) Install();
}

void AdPlaceholderScreen::Install() {
  if (installed) return;
  installed = true;

  GameObject* root = engine::CreateUIObject(CANVAS_AD_PLACEHOLDER, gameObject());
  root->AddComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {720, 1280};
  // Covers the screen and takes every press, so nothing under the ad reacts.
  GameObject* background = engine::CreateUIObject("Image_Ad_Background", root);
  Rect(background)->anchorMin = {0, 0};
  Rect(background)->anchorMax = {1, 1};
  Rect(background)->sizeDelta = {0, 0};
  background->AddComponent<engine::Image>()->color = Color::Rgb(30, 30, 40);

  title = Label(Element(TEXT_AD_TITLE, root, {0.5f, 0.6f}, {640, 120}), 40, Color::White());
  countdown = Label(Element(TEXT_AD_COUNTDOWN, root, {0.5f, 0.45f}, {640, 80}), 32, Color::Rgb(250, 210, 40));
  GameObject* close = Element(BUTTON_AD_CLOSE, root, {0.5f, 0.2f}, {260, 100});
  close->AddComponent<engine::Image>()->color = Color::Rgb(235, 235, 235);
  engine::WeakRef<AdPlaceholderScreen> self(this);
  close->AddComponent<engine::Button>()->onClick.Add([self](GameObject*) {
    if (self) self->Close();
  });
  GameObject* closeLabel = engine::CreateUIObject("Text", close);
  Rect(closeLabel)->anchorMin = {0, 0};
  Rect(closeLabel)->anchorMax = {1, 1};
  Rect(closeLabel)->sizeDelta = {0, 0};
  Label(closeLabel, 32, Color::Rgb(50, 50, 50))->text = TEXT_CLOSE;
  root->SetActive(false);
  canvas = root;

  platform::FullScreenAdHost& host = platform::Services::AdScreen();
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
  remaining = seconds;
  ShowCountdown();
  canvas->SetActive(true);
}

void AdPlaceholderScreen::ShowCountdown() {
  if (countdown) countdown->text = "The ad ends in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}

void AdPlaceholderScreen::Update() {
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
  auto* host = runtime ? runtime->FindService<platform::FullScreenAdHost>() : nullptr;
  if (!host) return;
  host->SetPresenter(nullptr);
  // An ad left on screen with no one to close it would hold its network's answer forever.
  host->Finish(false);
}

}  // namespace game
