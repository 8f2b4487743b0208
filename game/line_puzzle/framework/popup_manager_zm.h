#pragma once
// Shows the puzzle's popups by id and keeps the open ones in opening order; the back key
// reaches only the top one.
#include <string>
#include <vector>

#include "game/line_puzzle/framework/popup_zm.h"
#include "game/line_puzzle/framework/singleton_component_zm.h"

namespace game {

struct PopupInfo {
  std::string popupId;
  engine::WeakRef<PopupZM> popup;
};

class PopupManagerZM : public SingletonComponentZM<PopupManagerZM> {
 public:
  static constexpr const char* TYPE_NAME = "PopupManagerZM";

  std::vector<PopupInfo> popupInfos;
  std::vector<engine::WeakRef<PopupZM>> activePopups;

  void Show(const std::string& id);
  void Show(const std::string& id, const PopupDataZM& inData);
  void Show(const std::string& id, const PopupDataZM& inData, PopupZM::PopupClosed popupClosed);
  // The back key's step: true whenever a popup is open, closing the top one when it
  // allows the back key.
  bool CloseActivePopup();
  void OnPopupHiding(PopupZM* popup);

  // Every registered popup starts hidden.
  void Awake() override;
};

}  // namespace game
