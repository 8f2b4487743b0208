#pragma once
// Building blocks of the care rooms' scenes beside the shared interface builders: shapes
// of primitives and colours, the room's camera and light, sounds, a labelled control sent
// to the room's dispatcher, a dialog, and the care-room baby that the look components dress.
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/shared/ui_factory.h"

namespace game {

class ButtonDispatcher;
class CareRoomBody;
class DialogSet;

namespace room_kit {

engine::MeshRenderer* Shape(const std::string& name, engine::GameObject* parent, std::shared_ptr<engine::Mesh> mesh,
                            const engine::Color& color, engine::Vector3 position, engine::Vector3 scale);
// A coin stood on its edge under `parent`; it turns about the vertical.
engine::GameObject* CoinShape(const std::string& name, engine::GameObject* parent);
// A floor coin under `coins` at floor point `at`, with the trigger its pickup listens to.
engine::GameObject* FloorCoin(engine::GameObject* coins, engine::Vector3 at);
// The room's camera (the main one) at `position` looking at `target`, and a sun.
void CameraAndLight(engine::Vector3 position, engine::Vector3 target, const engine::Color& background);
// A source playing assets/audio/<clip>.wav.
engine::AudioSource* Sound(const std::string& name, engine::GameObject* parent, const std::string& clip,
                           bool loop = false);
// A control with its picture and word (ui::CreateControl) whose clicks go to `dispatcher`.
engine::GameObject* Control(const std::string& name, engine::GameObject* parent, const std::string& label,
                            const std::string& picture, const engine::Color& color, const ui::Place& place, ButtonDispatcher& dispatcher,
                            const char* animator = ui::BUTTON_ANIMATOR);
// A hidden dialog with "Open" and "Close" states and its text at the top.
engine::GameObject* Dialog(const std::string& name, engine::GameObject* parent, const std::string& text);

// The dim background of the room's dialogs, handed to `forms`, and the two dialogs the
// coin rooms share: going home with the coins, and all coins collected.
struct CoinRoomDialogs {
  engine::GameObject* goHome;
  engine::GameObject* allCoins;
};
CoinRoomDialogs CoinRoomDialogSet(engine::GameObject* canvas, DialogSet& forms, ButtonDispatcher& dispatcher,
                                  const char* goHomeOk, const char* close);

// The care-room baby under `parent`, its renderers, hats, sunglasses, girl's accessories,
// diaper and smell handed to `body`. Returns the face, whose blend shapes 1 and 2 close
// the left and the right eye and 8 flattens the eyes.
engine::SkinnedMeshRenderer* Baby(engine::GameObject* parent, CareRoomBody& body);

}  // namespace room_kit
}  // namespace game
