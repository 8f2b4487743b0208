/*
 * Builds the panel that offers a reward for watching a video and starts the matching video. The
 * name of the pressed button is the state that drives it: Show stores it, and the texts, the icon
 * and the ad type are then chosen from it. Hide removes the panel but leaves lastPressedButton and
 * IconPath in place, since the reward panel reads them later.
 */
#include "game/baby_home/full_screen_question_manager.h"

#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/form_components.h"
#include "game/baby_home/look_names.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {

std::string FormatPattern(const std::string& pattern, int value) {
  return look::Replaced(pattern, "{0}", std::to_string(value));
}

bool FullScreenQuestionManager::IsSleepOffer() const { return lastPressedButton == MainPrefs::BUTTON_SLEEP_VIDEO_AD; }

std::string FullScreenQuestionManager::AmountText() const {
  // With OFFER_VALUE at 25 a sleep offer reads "+ 25%" and a coins offer "+ 25"; a button that is
  // not the sleep one counts as coins here.
  return FormatPattern(IsSleepOffer() ? PATTERN_PLUS_50_PERCENT : PATTERN_PLUS_COINS, OFFER_VALUE);
}

void FullScreenQuestionManager::ShowIcon(engine::GameObject* object, const std::string& path) {
  if (!object) return;
  // A loaded texture ends the search even if the object has no RawImage; the emoji is only for a
  // missing texture.
  if (auto texture = engine::Texture2D::Load(path)) {
    if (auto* raw = object->GetComponent<engine::RawImage>()) raw->texture = texture;
    return;
  }
  if (auto* image = object->GetComponentInChildren<engine::Image>()) image->ShowGlyph(path == PATH_Q_SLEEP ? "🌙" : "🪙");
}

void FullScreenQuestionManager::Show(engine::GameObject& button) {
  // Stored first, since IsSleepOffer and AmountText below read it rather than the button.
  lastPressedButton = button.name;
  if (main && main->audioPlayer) main->audioPlayer->PlayAudioClick();
  if (!prefabFullScreenQuestion || !parentQuestion) return;
  engine::GameObject* panel = ui::CreateStretched("Full_Screen_Question", parentQuestion.get());
  prefabFullScreenQuestion(*panel);
  formComponents = panel->GetComponent<FormComponents>();
  const bool sleep = IsSleepOffer();
  if (!sleep && lastPressedButton != MainPrefs::BUTTON_FREE_COINS) return;
  IconPath = sleep ? PATH_Q_SLEEP : PATH_Q_COIN;
  FormComponents* form = formComponents.get();
  if (!form) return;
  if (!form->rawImageComponents.empty() && form->rawImageComponents[0])
    ShowIcon(form->rawImageComponents[0]->gameObject(), IconPath);
  // Slot 0 is the question and slot 1 the amount; a form with a single text has neither filled.
  if (form->textComponents.size() > 1) {
    if (form->textComponents[0])
      form->textComponents[0]->text = FormatPattern(sleep ? PATTERN_Q_SLEEP_50 : PATTERN_Q_COINS, OFFER_VALUE);
    if (form->textComponents[1]) form->textComponents[1]->text = AmountText();
  }
}

void FullScreenQuestionManager::PlayVideoAd() {
  if (main && main->videoAd)
    main->videoAd->PlayVideoAd(IsSleepOffer() ? VideoAd::AD_TYPE_SLEEP_FLASK : VideoAd::AD_TYPE_FREE_COINS);
  Hide();
}

void FullScreenQuestionManager::Hide() {
  if (!parentQuestion) return;
  engine::Transform* parent = parentQuestion->transform();
  for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace game
