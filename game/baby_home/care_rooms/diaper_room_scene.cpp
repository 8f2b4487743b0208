// The diaper room: the baby on a changing mat; three swipes put a fresh diaper on.
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/baby_home/care_rooms/care_room_scenes.h"
#include "game/baby_home/care_rooms/diaper_steps_manager.h"
#include "game/baby_home/care_rooms/events_baby_in_diaper_room.h"
#include "game/baby_home/care_rooms/events_manager_dr.h"
#include "game/baby_home/care_rooms/main_dr.h"
#include "game/baby_home/care_rooms/main_prefs_dr.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using room_kit::Shape;

// The first instruction is put on screen while the scene is built. DiaperStepsManager writes only
// the later texts, so this one has to agree with the swipe that leaves step 0, which is up.
constexpr const char* STEP_1 = "<color=#FFD600>Step 1</color>\nSwipe up to put the diaper under the baby.";
// Both home buttons use this animator, and IWaitForStars plays "NoseIdle" on them once the change
// is done, so the asset needs a state of that name.
constexpr const char* NOSE_ANIMATOR = "animators/button_nose";
const Color DIAPER = Color::Rgb(250, 250, 255);

// The baby on its mat, with its voice; the scene's diaper below it (open at first).
void BuildBaby(BodyInitialize& body, BlendManager& face, DiaperStepsManager& steps) {
  room_kit::CameraAndLight({0, 2.2f, -3.2f}, {0, 0.7f, 0}, Color::Rgb(200, 225, 250));
  Shape("Changing_Table", nullptr, Mesh::Cube(), Color::Rgb(240, 200, 150), {0, -0.3f, 0.2f}, {3, 0.6f, 1.6f});
  Shape("Mat", nullptr, Mesh::Cube(), Color::Rgb(150, 210, 240), {0, 0.02f, 0.2f}, {2, 0.05f, 1.2f});

  GameObject* baby = GameObject::Create("Baby_DR");
  baby->transform()->localPosition = {0, 0.05f, 0.2f};
  ui::Animate(baby, "animators/care_rooms/diaper_room_baby");
  steps.babyDiaperAnimator = baby->GetComponent<engine::Animator>();
  // The voice's Awake looks for an animator on this same object and registers no events without
  // one, so Animate has to come before this line.
  auto* voice = baby->AddComponent<EventsBabyInDiaperRoom>();
  voice->audioSourceCharacter = baby->AddComponent<engine::AudioSource>();
  voice->audioTryToStand = engine::AudioClip::Load("room_baby_try_to_stand");
  voice->audioStepFun = engine::AudioClip::Load("room_baby_fun");
  // Baby() receives `body` before the code below uses body.diaperObj without a check; keep this
  // order.
  face.skinnedMeshRend = room_kit::Baby(baby, body);
  // The diaper on the baby is the one this room puts on.
  body.diaperObj->SetActive(false);

  // A child of the baby, so the diaper's positions are relative to the baby and follow it. Its own
  // animator is separate from the baby's: each swipe plays one state on each of them.
  GameObject* diaper = GameObject::Create("Diaper_Change", baby);
  ui::Animate(diaper, "animators/care_rooms/diaper");
  steps.diaperAnimator = diaper->GetComponent<engine::Animator>();
  GameObject* open = GameObject::Create("Diaper_Cutted", diaper);
  open->transform()->localPosition = {0, 0.04f, -0.45f};
  Shape("Pad", open, Mesh::Cube(), DIAPER, {0, 0, 0}, {0.5f, 0.25f, 0.05f});
  for (auto [name, x] : {std::pair{"Flap_Left", -0.25f}, {"Flap_Right", 0.25f}}) {
    // The flap object is the hinge and sits on the pad's edge: the pad is 0.5 wide, so its edges
    // are at x = -0.25 and 0.25. The tab's centre lies 0.25 * 0.6 = 0.15 further out, half of its
    // 0.3 width, so the tab begins exactly at the hinge. Changing one of these numbers alone opens
    // a gap or an overlap.
    GameObject* flap = GameObject::Create(name, open);
    flap->transform()->localPosition = {x, 0, 0};
    Shape("Tab", flap, Mesh::Cube(), Color::Rgb(255, 200, 230), {x * 0.6f, 0, 0}, {0.3f, 0.2f, 0.04f});
    // The tabs fold round the hips about the vertical.
  }
  steps.diaperCutted = open;
  GameObject* done =
      Shape("Diaper_Completed", diaper, Mesh::Cylinder(), DIAPER, {0, 0.25f, 0}, {0.56f, 0.13f, 0.46f})->gameObject();
  // Starts hidden. IWaitForStars hides the open diaper and shows this one in its place, so just
  // one of the two is seen at a time.
  done->SetActive(false);
  steps.diaperCompleted = done;

  GameObject* stars = GameObject::Create("Particles_Level_Complete");
  stars->transform()->localPosition = {0, 1.2f, 0};
  stars->transform()->SetLocalEulerAngles({-90, 0, 0});
  auto* burst = stars->AddComponent<engine::ParticleSystem>();
  burst->main.loop = false;
  burst->main.duration = 1;
  burst->main.startColor = Color::Rgb(255, 214, 0);
  burst->main.startSpeed = engine::ParticleRange(1.5f, 3);
  burst->main.startSize = 0.1f;
  burst->main.startLifetime = 1.2f;
  burst->main.gravityModifier = 0.3f;
  // With no steady rate and no loop, the burst of 40 at time 0 is the whole effect. The object
  // stays inactive until the change is complete, and activating it is what sets the stars off.
  burst->emission.rateOverTime = 0;
  burst->emission.bursts = {{0, 40}};
  burst->shape.angle = 50;
  stars->SetActive(false);
  steps.particlesLevelComplete = stars;
}

// Fills the parts of `steps` that live on the canvas: the text, the hint hands and the home
// buttons. It also gives `forms` its dialog and `root` its click sound.
void BuildScreen(MainDR& root, FormsDR& forms, EventsManagerDR& events, DiaperStepsManager& steps) {
  GameObject* canvas = ui::CreateCanvas("Canvas_Diaper_Room", nullptr, 0);
  // The titles keep their "#FFD600": on a dark panel it reads, and so does the
  // instruction in white under it.
  ui::CreateCard("Panel_Steps", canvas, ui::DARK_PANEL_COLOR, {ui::TOP, {0, -230}, {680, 200}})->raycastTarget = false;
  engine::Text* text = ui::CreateLabel("Text_Steps", canvas, STEP_1, 40, {ui::TOP, {0, -230}, {640, 180}});
  text->color = engine::Color::White();
  steps.textSteps = text;

  struct Hand {
    const char* name;
    const char* label;
    const char* picture;
    engine::Vector2 position;
  };
  // The order must match the order of the swipes, because the manager picks a hand by its index:
  // hand 0 belongs to step 0 (up), hand 1 to step 1 (left) and hand 2 to step 2 (right).
  const Hand hands[] = {{"Hint_Hand_Up", "Swipe up", "👆", {0, 260}},
                        {"Hint_Hand_Left", "Swipe left", "👈", {-160, 260}},
                        {"Hint_Hand_Right", "Swipe right", "👉", {160, 260}}};
  for (const Hand& h : hands) {
    engine::Image* hand = ui::CreateCard(h.name, canvas, ui::PANEL_COLOR, {ui::BOTTOM, h.position, {280, 100}});
    // The hint is only a picture, so it must not catch the pointer where the player swipes.
    hand->raycastTarget = false;
    ui::CreatePicture("Picture", hand->gameObject(), h.picture, {ui::LEFT, {50, 0}, {70, 70}});
    ui::CreateLabel("Label", hand->gameObject(), h.label, 30, {ui::LEFT, {180, 0}, {180, 80}});
    ui::Animate(hand->gameObject(), "animators/care_rooms/hint_hand");
    // The list is empty only for the first hand, so "Hint_Hand_Up" starts visible and the other
    // two hidden, which matches the manager's first step. The test has to run before the push_back
    // below.
    hand->gameObject()->SetActive(steps.hintHands.empty());
    steps.hintHands.push_back(hand->gameObject());
  }

  // This button and the long one below share the name BUTTON_GO_HOME, so the single entry for it
  // in EventsManagerDR serves both. The animator is kept so that the manager can draw attention to
  // the button at the end.
  GameObject* home = room_kit::Control(MainPrefsDR::BUTTON_GO_HOME, canvas, "Home", "🏠", Color::Rgb(240, 130, 120),
                                       {{0, 1}, {110, -70}, {180, 90}}, events, NOSE_ANIMATOR);
  steps.buttonGoHomeAnimator = home->GetComponent<engine::Animator>();
  GameObject* longHome =
      room_kit::Control(MainPrefsDR::BUTTON_GO_HOME, canvas, "Go to the main room", "🏠", Color::Rgb(140, 215, 140),
                        {ui::BOTTOM, {0, 150}, {520, 110}}, events, NOSE_ANIMATOR);
  // Shown by IWaitForStars after the third swipe; until then the small button in the corner is the
  // way out.
  longHome->SetActive(false);
  steps.buttonGoHomeLong = longHome;
  steps.buttonLongGoHomeAnimator = longHome->GetComponent<engine::Animator>();

  // Black at alpha 150 of 255, about 59 percent, so the room stays visible but dimmed behind the
  // dialog.
  engine::Image* background = ui::CreateBackdrop("Panel_Form_Background", canvas, Color::Rgb(0, 0, 0, 150));
  background->gameObject()->SetActive(false);
  forms.formBackground = background;
  GameObject* goHome = room_kit::Dialog("Form_Go_Home", canvas, "Go back to the main room?");
  room_kit::Control(MainPrefsDR::BUTTON_GO_HOME_OK, goHome, "Go home", "🏠", Color::Rgb(140, 215, 140),
                    {ui::CENTER, {-130, -120}, {220, 90}}, events);
  room_kit::Control(MainPrefsDR::BUTTON_FORM_X, goHome, "Stay", "🧸", Color::Rgb(255, 170, 170),
                    {ui::CENTER, {130, -120}, {220, 90}}, events);
  // The room's only dialog, opened by EventsManagerDR as FORM_GO_HOME. Its two buttons carry the
  // names that the dispatcher's other entries answer to.
  forms.forms = {goHome};
  root.audioClick = room_kit::Sound("Audio_Click", root.gameObject(), "ui_click");
}

}  // namespace

// Adds the root's components first and the steps manager next, because the two builders below
// write references into them. The root object's name is the key by which the room's class object
// is found.
void BuildDiaperRoomScene(engine::Scene&) {
  GameObject* rootObject = GameObject::Create(MainPrefsDR::CLASS_OBJECT);
  auto* root = rootObject->AddComponent<MainDR>();
  auto* forms = rootObject->AddComponent<FormsDR>();
  auto* events = rootObject->AddComponent<EventsManagerDR>();
  auto* face = rootObject->AddComponent<BlendManager>();
  auto* body = rootObject->AddComponent<BodyInitialize>();

  auto* steps = GameObject::Create("Diaper_Steps")->AddComponent<DiaperStepsManager>();
  steps->audioDiaperStep = room_kit::Sound("Audio_Diaper_Step", steps->gameObject(), "room_diaper_step");
  steps->audioExplosionStars = room_kit::Sound("Audio_Explosion_Stars", steps->gameObject(), "explosion_stars");

  // The two builders fill different fields of `steps`: this one the animators, both diapers and
  // the stars, the next one everything on the canvas.
  BuildBaby(*body, *face, *steps);
  BuildScreen(*root, *forms, *events, *steps);
}

}  // namespace game
