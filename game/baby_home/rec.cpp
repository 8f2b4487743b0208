/*
 * Records the player's voice and plays it back while the baby appears to talk. StartRecording
 * launches a routine that waits for permission, starts the microphone, opens the dialog and only
 * then sets IsRecording. Update counts the time and calls StopRecording at the limit;
 * StopRecording switches to playback, which Update also ends by time. The two flags drive these
 * phases, and IsBusy keeps a new recording out while either is set.
 */
#include "game/baby_home/rec.h"

#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "platform/services.h"

namespace game {

void Rec::StartRecording() {
  if (!IsBusy()) StartRoutine(IStartRecording());
}

engine::Routine Rec::IStartRecording() {
  platform::Microphone& microphone = platform::Services::Microphone();
  // Shared with the callback, which may answer after this routine is gone. The routine's own copy
  // keeps the plain pointer below valid during the wait.
  auto answer = std::make_shared<std::optional<bool>>();
  microphone.RequestPermission([answer](bool granted) { *answer = granted; });
  std::optional<bool>* answered = answer.get();
  co_await engine::Until([answered] { return answered->has_value(); });
  if (!**answered) {
    if (Hint* hint = main ? main->m_Hint.get() : nullptr)
      hint->StartCoroutineShowHint(hint->iconRec, Hint::ERROR_DID_NOT_ALLOW_MICROPHONE_PERMISSION);
    GiveUpListening();
    co_return;
  }
  // IsRecording is set late, so two requests can wait for permission together; the later one stops
  // here if the other is already recording.
  if (IsBusy()) co_return;
  recordingTimer = 0;
  if (!microphone.Start(MAX_REC_TIME, FREQUENCY)) {
    GiveUpListening();
    co_return;
  }
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  if (Forms* forms = main ? main->m_Forms.get() : nullptr) forms->ShowForm(Forms::FORM_REC);
  // Set last, so the timer starts counting with the dialog already requested.
  IsRecording = true;
}

void Rec::GiveUpListening() {
  CharacterController* baby = main ? main->m_CharacterController.get() : nullptr;
  if (!baby) return;
  baby->isListening = false;
  baby->SetIdleState();
  baby->EnableTouchAndProps(true);
}

void Rec::StopRecording() {
  if (!IsRecording) return;
  if (Forms* forms = main ? main->m_Forms.get() : nullptr) forms->HideForm();
  IsRecording = false;
  // Must be worked out before the timer is cleared: 10 s recorded gives 10 / 2.5 = 4 s of talking.
  audioClipTime = recordingTimer / PLAYBACK_SPEED;
  recordingTimer = 0;
  playingTimer = 0;
  if (textRecordingTimer) textRecordingTimer->text = "Rec (0:00)";
  audioClipMic = platform::Services::Microphone().End();
  if (audioSourceMic) {
    audioSourceMic->clip = audioClipMic;
    audioSourceMic->Play();
  }
  if (CharacterController* baby = main ? main->m_CharacterController.get() : nullptr) baby->SetTalking(true);
  IsPlayingRecordedAudio = true;
}

void Rec::Update() {
  const float dt = engine::Time::deltaTime();
  if (IsRecording) {
    recordingTimer += dt;
    if (recordingTimer > MAX_REC_TIME) StopRecording();
  }
  // Tested again because StopRecording may just have run, and the label it reset would otherwise
  // be overwritten.
  if (IsRecording) {
    const int s = static_cast<int>(recordingTimer);
    // Even seconds show the "on" sprite and odd ones "off": at 7.4 s, s is 7, giving index 0 and
    // the label "Rec [00:07]".
    if (recordingImage) recordingImage->sprite = spriteRecOnOff[s % 2 == 0 ? 1 : 0];
    if (textRecordingTimer) textRecordingTimer->text = (s < 10 ? "Rec [00:0" : "Rec [00:") + std::to_string(s) + "]";
  }
  if (!IsPlayingRecordedAudio) return;
  playingTimer += dt;
  if (playingTimer <= audioClipTime) return;
  if (CharacterController* baby = main ? main->m_CharacterController.get() : nullptr) {
    baby->SetTalking(false);
    baby->EnableTouchAndProps(true);
  }
  IsPlayingRecordedAudio = false;
}

}  // namespace game
