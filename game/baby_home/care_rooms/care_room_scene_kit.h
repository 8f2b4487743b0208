#pragma once
// Building blocks of the care rooms' scenes, made of primitives and colours: 3D shapes,
// the portrait canvas, labelled controls wired to the room's dispatcher, dialogs, tones,
// and the care-room baby that the look components dress.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class ButtonDispatcher;
class CareRoomBody;

namespace room_kit {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

GameObject* Node(const char* name, GameObject* parent = nullptr, bool active = true);
std::shared_ptr<engine::Material> Flat(Color color);
engine::MeshRenderer* Shape(const std::string& name, GameObject* parent, std::shared_ptr<engine::Mesh> mesh,
                            Color color, Vector3 position, Vector3 scale);
// A camera tagged as the main one at `position` looking at `target`, and a sun.
void CameraAndLight(Vector3 position, Vector3 target, Color background);

// A screen canvas laid out for a 720 x 1280 portrait screen.
GameObject* Canvas(const char* name, int sortingOrder);
// An element with its centre `offset` canvas units from `anchor` (shares of the parent).
GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 offset = {0, 0});
// An element covering its parent.
GameObject* Cover(const std::string& name, GameObject* parent);
engine::Image* Panel(const std::string& name, GameObject* parent, Color color, Vector2 anchor, Vector2 size,
                     Vector2 offset = {0, 0});
// A label that does not take the pointer.
engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Color color);
// A coloured control with a label, a "Click" animation and its click sent to `dispatcher`.
GameObject* Control(const std::string& name, GameObject* parent, const std::string& label, Color color,
                    Vector2 anchor, Vector2 size, Vector2 offset, ButtonDispatcher* dispatcher,
                    const char* animator = "animators/button");
// A hidden dialog panel with "Open" and "Close" states and a title.
GameObject* Dialog(const std::string& name, GameObject* parent, const std::string& title, Color color);

// A short sine tone: the rooms' stand-in sounds.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float hertz, float seconds);
engine::AudioSource* Sound(const std::string& name, GameObject* parent, std::shared_ptr<const engine::AudioClip> clip,
                           bool loop = false);

// The care-room baby under `parent`, with its renderers, hats, sunglasses, girl's
// accessories, diaper and smell handed to `body`. Returns the face with blend shapes
// (blink left 1, blink right 2, flat eyes 8).
engine::SkinnedMeshRenderer* Baby(GameObject* parent, CareRoomBody& body);

}  // namespace room_kit
}  // namespace game
