/*
 * Finds popups by id and lists one as open only when it agrees to show. The popup calls back
 * through OnPopupHiding as it starts to hide, which takes it off the list.
 */
#include "game/line_puzzle/framework/popup_manager_zm.h"

#include <utility>

namespace game {

void PopupManagerZM::Awake() {
  SingletonComponentZM::Awake();
  for (const PopupInfo& info : popupInfos)
    if (PopupZM* popup = info.popup.get()) popup->Initialize();
}

void PopupManagerZM::Show(const std::string& id) { Show(id, {}, nullptr); }

void PopupManagerZM::Show(const std::string& id, const PopupDataZM& inData) { Show(id, inData, nullptr); }

void PopupManagerZM::Show(const std::string& id, const PopupDataZM& inData, PopupZM::PopupClosed popupClosed) {
  for (const PopupInfo& info : popupInfos) {
    if (info.popupId != id) continue;
    PopupZM* popup = info.popup.get();
    // A popup that is not fully hidden refuses to show, so it is not listed twice.
    if (popup && popup->Show(inData, std::move(popupClosed))) activePopups.emplace_back(popup);
    return;
  }
  engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
}

bool PopupManagerZM::CloseActivePopup() {
  // A popup destroyed while open leaves an empty reference; removing these first means the last
  // entry can be used directly.
  std::erase_if(activePopups, [](const engine::WeakRef<PopupZM>& p) { return !p; });
  if (activePopups.empty()) return false;
  PopupZM* top = activePopups.back().get();
  if (top->CanAndroidBackClosePopup()) top->Hide(true);
  return true;
}

void PopupManagerZM::OnPopupHiding(PopupZM* popup) {
  for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
    if (it->get() == popup) {
      // A reverse iterator's base is one element further on, hence the step first: for the last
      // entry, base() is end() and next(it).base() is the entry itself.
      activePopups.erase(std::next(it).base());
      return;
    }
  }
}

}  // namespace game
