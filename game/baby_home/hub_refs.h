#pragma once
// The pieces of the hub scene's builder and the scene references they share; hub_scene.cpp
// holds the outline and calls them.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace game {

class CharacterController;
class CharacterValues;
class EventsManager;
class Forms;
class GameSwitcher;
class GamesManager;
class Hint;
class IndicatorSystem;
class Main;
class MainSceneSwitcher;
class TabletMode;

// The hub components the builder's pieces fill with scene references.
struct HubRefs {
  Main* main = nullptr;
  CharacterValues* values = nullptr;
  EventsManager* events = nullptr;
  Forms* forms = nullptr;
  Hint* hint = nullptr;
  IndicatorSystem* indicators = nullptr;
  GamesManager* gamesManager = nullptr;
  GameSwitcher* switcher = nullptr;
  MainSceneSwitcher* rooms = nullptr;
  // Set by BuildHubRoom.
  CharacterController* baby = nullptr;
  // Set by BuildHubCanvas; the other canvases add their scalers to it.
  TabletMode* tablet = nullptr;
};

// The hub's lighting, the camera and light, the main room and bathroom, and the baby, all
// under `mainGame`.
void BuildHubRoom(HubRefs& refs, engine::GameObject* mainGame);
// "Baby_FBX" with its figure, face, props, blanket and voice (hub_baby.cpp).
engine::GameObject* BuildHubBaby(const HubRefs& refs, engine::GameObject* mainGame);
// The clear touch areas over the baby's head, arms and legs, under every other control.
void BuildBabyTouchAreas(const HubRefs& refs, engine::GameObject* canvas);
// "Canvas_Main" under `mainGame`: the counters, the activity buttons and other controls,
// the dialogs and the full-screen panels.
void BuildHubCanvas(HubRefs& refs, engine::GameObject* mainGame);
// Dialogs 0-9 over their dimming background, under the hub's canvas.
void BuildHubDialogs(const HubRefs& refs, engine::GameObject* canvas);
// The shop's content in its dialog window, and the body-settings panel on `canvas`.
void BuildShopDialog(const HubRefs& refs, engine::GameObject* window, engine::GameObject* canvas);
// The bathroom styles in the bath-style dialog window.
void BuildBathStyleDialog(const HubRefs& refs, engine::GameObject* window);
// The bonus-room clock on the games dialog's bonus-room button.
void AddBonusRoomClock(const HubRefs& refs, engine::GameObject* button);
// The card screen of the free card, a canvas of its own under `mainGame`.
void BuildFreeCardScreen(const HubRefs& refs, engine::GameObject* mainGame, engine::GameObject* canvasMain);
// The templates of the video offer's question and reward panels, under `canvas`.
void BuildOfferPanels(const HubRefs& refs, engine::GameObject* canvas);
// The looks' renderers and accessories of the room and the baby, the bathroom's fixtures,
// the soap and its bubbles (after the room and the baby are built).
void BuildLookFixtures(const HubRefs& refs, engine::GameObject* mainGame);

// The canvas above every game: the toast and the loading screen (after BuildHubCanvas).
void BuildHubOverlay(const HubRefs& refs);
// The canvas of the in-hub games: number guessing, tic-tac-toe and slots, by game index
// (after BuildHubCanvas).
void BuildInHubGames(const HubRefs& refs);

}  // namespace game
