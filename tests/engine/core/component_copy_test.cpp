// What Instantiate makes of each engine component: the copy keeps every value set on the
// original, starts without the original's registrations, play state and handlers, and
// does its job by itself (listed, stepped, simulated) as the original does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/animation/playable_director.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/routine/routine.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::RectOf;

// Notes its callbacks under its instance id: a(wake), e(nable), s(tart), u(pdate), and
// r for each frame of the routine it starts.
class Probe : public Behaviour {
 public:
  // The pointer is copied along with the probe, so an original and its copies write into one map.
  // Entries are kept apart by instance id, which differs between them.
  std::shared_ptr<std::map<int, std::string>> calls = std::make_shared<std::map<int, std::string>>();

  // Looks up the entry afresh on each call and creates an empty one if the probe has noted nothing
  // yet.
  const std::string& mine() { return (*calls)[GetInstanceID()]; }
  void Awake() override { Note('a'); }
  void OnEnable() override { Note('e'); }
  void Start() override {
    Note('s');
    // The routine runs up to its first wait at once, so its first 'r' comes before the first 'u'.
    StartRoutine(Tick());
  }
  void Update() override { Note('u'); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Probe>(*this); }

 private:
  void Note(char c) { (*calls)[GetInstanceID()] += c; }
  // Has no end of its own: it notes one 'r' a frame until the runtime drops it, for instance when
  // its object is destroyed.
  Routine Tick() {
    for (;;) {
      Note('r');
      co_await NextFrame();
    }
  }
};

// The original, its copy, and an object outside both.
struct Stage {
  GameObject* original = nullptr;
  // Null until the settings have been applied and the original instantiated, so a Setting's `set`
  // must not use it.
  GameObject* copy = nullptr;
  // Not part of what is copied, so references into it must come through unchanged.
  GameObject* elsewhere = nullptr;
};

// Part of a component's set-up: given a value other than its default on the original,
// then expected on the copy.
struct Setting {
  // Shown in the trace of a failure. The macros take it from the spelling of the field, and the
  // part macros also use it as the name of the child they create.
  std::string name;
  // Run on the original in list order before the copy is made, so a later setting may build on an
  // earlier one.
  std::function<void(Component&, Stage&)> set;
  // Run on the copy before `works` changes anything.
  std::function<void(Component&, Stage&)> expect;
};

// A field the copy takes over.
#define VALUE(T, path, value)                                                     \
  Setting{#path, [=](Component& c, Stage&) { dynamic_cast<T&>(c).path = value; }, \
          [=](Component& c, Stage&) { EXPECT_EQ(dynamic_cast<T&>(c).path, value); }}
// State set and read through the component's functions, which the copy takes over.
#define STATE(T, setter, getter, value)                                             \
  Setting{#getter, [=](Component& c, Stage&) { dynamic_cast<T&>(c).setter(value); }, \
          [=](Component& c, Stage&) { EXPECT_EQ(dynamic_cast<T&>(c).getter(), value); }}
// An event: a handler added for the original is not the copy's.
#define NO_HANDLERS(T, event)                                                                    \
  Setting{#event, [](Component& c, Stage&) { dynamic_cast<T&>(c).event.Add(c, [](auto&&...) {}); }, \
          [](Component& c, Stage&) { EXPECT_TRUE(dynamic_cast<T&>(c).event.empty()); }}
// A reference into the original's own subtree: the copy refers to its own part.
#define OWN_PART(T, ref, U)                                                                     \
  Setting{#ref, [](Component& c, Stage& s) { dynamic_cast<T&>(c).ref = Part<U>(s.original, #ref); }, \
          [](Component& c, Stage& s) { ExpectPart(dynamic_cast<T&>(c).ref.get(), s.copy, #ref); }}
// The same, set and read through the component's functions.
#define OWN_PART_VIA(T, setter, getter, U)                                                           \
  Setting{#getter, [](Component& c, Stage& s) { dynamic_cast<T&>(c).setter(Part<U>(s.original, #getter)); }, \
          [](Component& c, Stage& s) { ExpectPart(dynamic_cast<T&>(c).getter(), s.copy, #getter); }}
// A reference outside the original: the copy shares it.
#define SHARED_PART(T, ref, U)                                                                   \
  Setting{#ref, [](Component& c, Stage& s) { dynamic_cast<T&>(c).ref = Part<U>(s.elsewhere, #ref); }, \
          [](Component& c, Stage& s) { ExpectPart(dynamic_cast<T&>(c).ref.get(), s.elsewhere, #ref); }}

// A component of kind U on a new child `name` of `parent`; a RectTransform is the child's own.
template <class U>
U* Part(GameObject* parent, const std::string& name) {
  // The name must be unique under its parent, because ExpectPart finds the child again by that
  // name.
  GameObject* g = CreateUIObject(name, parent);
  if constexpr (std::is_same_v<U, RectTransform>)
    return RectOf(g);
  else
    return g->AddComponent<U>();
}

// Compares the ids of the owning objects. A copy still pointing into the original fails, because
// the child of the same name under `owner` has another id.
void ExpectPart(const Component* part, GameObject* owner, const std::string& name) {
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->gameObject()->GetInstanceID(), owner->FindChild(name)->GetInstanceID());
}

// Exactly one match is required, so a component registered twice fails just as a missing one does.
// Ids are compared because the list's element type need not be the component's own class: box and
// sphere colliders are looked up in the same list.
template <class T>
bool Holds(const std::vector<T*>& list, const Component& c) {
  return std::count_if(list.begin(), list.end(), [&](T* t) { return t->GetInstanceID() == c.GetInstanceID(); }) == 1;
}

using Works = std::function<void(Component& original, Component& copy, TestRuntime&)>;

// One row of the table: how to add the component, what to set and expect, and how to show that the
// copy works by itself.
struct CopyCase {
  std::string type;
  // Returns the component under test, which need not be the first one added: the joint rows add a
  // Rigidbody before it.
  std::function<Component*(GameObject&)> add;
  std::vector<Setting> settings;
  // The copy does its job by itself, as the original does.
  Works works;
};

template <class T>
std::function<Component*(GameObject&)> Add() {
  return [](GameObject& g) { return g.AddComponent<T>(); };
}

// Lets a row join the settings shared by its kind with its own. `a` is taken by value and
// extended, so the shared part keeps its place in front.
std::vector<Setting> operator+(std::vector<Setting> a, const std::vector<Setting>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Shared by the widgets that derive from Selectable. Switching `interactable` off matters beyond
// this list: TintsItsOwnGraphic relies on the copy having taken it over.
template <class T>
std::vector<Setting> SelectableSettings() {
  return {VALUE(T, interactable, false), VALUE(T, transition, Selectable::Transition::None),
          VALUE(T, colors.pressedColor, Color::Red()), OWN_PART(T, targetGraphic, Image)};
}

// The copy tints its own graphic, frame by frame.
void TintsItsOwnGraphic(Component& original, Component& copy, TestRuntime& rt) {
  // The copy is not interactable, as the shared settings left it, so with ColorTint on it shows
  // its disabled colour after one frame. Blue is set on the copy alone. Had the copy kept the
  // original's graphic, the original's would turn blue as well and the last check would fail.
  auto& s = dynamic_cast<Selectable&>(copy);
  s.transition = Selectable::Transition::ColorTint;
  s.colors.disabledColor = Color::Blue();
  rt.Step();
  EXPECT_EQ(s.targetGraphic->transitionTint, Color::Blue());
  EXPECT_NE(dynamic_cast<Selectable&>(original).targetGraphic->transitionTint, Color::Blue());
}

// The material is handed in and compared by pointer, so the copy must hold the same shared object
// and not a duplicate of it.
template <class T>
std::vector<Setting> RendererSettings(std::shared_ptr<Material> material) {
  return {VALUE(T, sharedMaterials, std::vector<std::shared_ptr<Material>>(1, material)), VALUE(T, sortingLayerID, 3),
          VALUE(T, sortingOrder, 7)};
}

// Listed for the back-end to draw, next to the original.
template <class T>
Works Drawn() {
  // No frame has run since the copy was made when a row calls this directly, so being listed must
  // not wait for a step.
  return [](Component& original, Component& copy, TestRuntime&) {
    EXPECT_TRUE(Holds(RenderWorld::Current()->List<T>(), original));
    EXPECT_TRUE(Holds(RenderWorld::Current()->List<T>(), copy));
  };
}

// Drawn, and a material the original made its own is not the copy's own.
template <class T>
Works DrawnWithItsOwnMaterial() {
  return [](Component& original, Component& copy, TestRuntime& rt) {
    Drawn<T>()(original, copy, rt);
    auto& o = dynamic_cast<T&>(original);
    // material() gives the original a material of its own, painted green. A further copy then asks
    // for its own and paints it red. If the copy took the original's material for its own, the red
    // would land there and the check below would fail.
    o.material()->color = Color::Green();
    Instantiate(&o)->material()->color = Color::Red();
    EXPECT_EQ(o.sharedMaterial()->color, Color::Green());
  };
}

// Registered with the runtime's service for its kind, next to the original.
template <class World, class T>
Works InWorld(std::vector<T*> (World::*list)() const) {
  // World and T are both deduced from the member function passed in, such as
  // &PhysicsWorld::colliders. The service is fetched when the case runs, because the runtime does
  // not exist yet while the table is being built.
  return [list](Component& original, Component& copy, TestRuntime& rt) {
    World& world = rt.runtime().GetService<World>();
    EXPECT_TRUE(Holds((world.*list)(), original));
    EXPECT_TRUE(Holds((world.*list)(), copy));
  };
}

std::shared_ptr<Mesh> MeshWithAShape() {
  auto mesh = Mesh::Quad();
  // One offset per vertex. The shape gets index 0, which the blend shape weight of the
  // SkinnedMeshRenderer row refers to.
  mesh->AddBlendShape("Smile", std::vector<Vector3>(mesh->vertices.size(), Vector3(0, 1, 0)));
  return mesh;
}

std::shared_ptr<AnimatorController> Controller() {
  auto controller = std::make_shared<AnimatorController>();
  // The state has no clip and so moves nothing, but its played time still advances, and that is
  // what the Animator row reads.
  controller->AddLayer("Base Layer").AddState("Idle", 1, true);
  return controller;
}

// Builds the table before any case has its runtime. The assets made here are shared between rows,
// and the settings hold them by shared pointer, which keeps them alive after the return. A row
// that altered one would alter it for the rows after it.
std::vector<CopyCase> Cases() {
  auto material = std::make_shared<Material>("Standard", "Copied");
  auto mesh = MeshWithAShape();
  auto sprite = Sprite::Create(Texture2D::Solid(Color::White(), 8, 8), {0, 0, 8, 8}, {0.5f, 0.5f});
  auto controller = Controller();
  auto clip = std::make_shared<AnimationClip>();
  // Two seconds, so the director's 0.5 s lies well inside the timeline and a single frame does not
  // reach the end of the clip.
  clip->length = 2;
  auto timeline = std::make_shared<TimelineAsset>();
  timeline->tracks.push_back({"Fade", 0, clip});
  // Values with commas are written with parentheses, as in Vector3(1, 2, 3) or ({{0, 0}, {1, 0}}),
  // because the preprocessor splits macro arguments at commas inside braces but not inside
  // parentheses.
  return {
      {"Behaviour", Add<Probe>(), {STATE(Probe, SetEnabled, enabled, false)},
       [](Component& original, Component& copy, TestRuntime& rt) {
         auto& o = dynamic_cast<Probe&>(original);
         auto& c = dynamic_cast<Probe&>(copy);
         // The copy took over the disabled state, so it has to be switched on before it can start.
         // That gives 'a' and 'e', and the step adds 's', 'r' and 'u'.
         c.SetEnabled(true);
         rt.Step();
         EXPECT_EQ(c.mine(), "aesru") << "a copy goes through its own callbacks";
         // A copy of a started original still starts, and its routines are its own.
         o.SetEnabled(true);
         // Lets the original start and its routine run, so that the next copy is made from a probe
         // in full swing.
         rt.Step();
         auto* again = Instantiate(&o);
         rt.Step();
         // The whole string is compared, so a callback that is skipped, repeated or out of order
         // fails.
         EXPECT_EQ(again->mine(), "aesru");
         // Ending the copy's routines leaves the original's running.
         auto routineFrames = [&] { return std::count(o.mine().begin(), o.mine().end(), 'r'); };
         // The original's routine notes one 'r' a frame, so the two steps below must add exactly
         // two.
         const auto before = routineFrames();
         // Ends the second copy together with its routine, which must not be tied to the
         // original's.
         Destroy(again->gameObject());
         rt.Step(2);
         EXPECT_EQ(routineFrames(), before + 2);
       }},
      {"Button", Add<Button>(), SelectableSettings<Button>() + std::vector{NO_HANDLERS(Button, onClick)},
       TintsItsOwnGraphic},
      {"Toggle", Add<Toggle>(),
       SelectableSettings<Toggle>() +
           std::vector{OWN_PART(Toggle, graphic, Image), STATE(Toggle, SetIsOn, isOn, true),
                       OWN_PART_VIA(Toggle, SetGroup, group, ToggleGroup),
                       NO_HANDLERS(Toggle, onValueChanged)},
       TintsItsOwnGraphic},
      {"ToggleGroup", Add<ToggleGroup>(),
       {VALUE(ToggleGroup, allowSwitchOff, true),
        Setting{"members",
                [](Component& c, Stage& s) {
                  // Lives outside the original, so copying the original brings no second member
                  // along and the copied group has to come out empty.
                  auto* member = Part<Toggle>(s.elsewhere, "Member");
                  member->SetGroup(dynamic_cast<ToggleGroup*>(&c));
                  member->SetIsOn(true);
                },
                [](Component& c, Stage&) { EXPECT_FALSE(dynamic_cast<ToggleGroup&>(c).AnyTogglesOn()); }}},
       [](Component& original, Component& copy, TestRuntime&) {
         // A toggle under the copy joins the copied group. Turning it on must not turn off the
         // member of the original's group, as it would if the two shared one list of members.
         auto* joiner = Part<Toggle>(copy.gameObject(), "Joiner");
         joiner->SetGroup(dynamic_cast<ToggleGroup*>(&copy));
         joiner->SetIsOn(true);
         EXPECT_TRUE(dynamic_cast<ToggleGroup&>(copy).AnyTogglesOn());
         EXPECT_TRUE(dynamic_cast<ToggleGroup&>(original).AnyTogglesOn()) << "the original's member stays on";
       }},
      {"Slider", Add<Slider>(),
       SelectableSettings<Slider>() +
           std::vector{OWN_PART(Slider, fillRect, RectTransform), OWN_PART(Slider, handleRect, RectTransform),
                       VALUE(Slider, direction, SlideDirection::TopToBottom), VALUE(Slider, minValue, -5.0f),
                       VALUE(Slider, maxValue, 5.0f), VALUE(Slider, wholeNumbers, true),
                       STATE(Slider, SetValue, value, 3.0f), NO_HANDLERS(Slider, onValueChanged)},
       TintsItsOwnGraphic},
      {"Scrollbar", Add<Scrollbar>(),
       SelectableSettings<Scrollbar>() +
           std::vector{OWN_PART(Scrollbar, handleRect, RectTransform),
                       VALUE(Scrollbar, direction, SlideDirection::BottomToTop), VALUE(Scrollbar, size, 0.5f),
                       STATE(Scrollbar, SetValue, value, 0.75f), NO_HANDLERS(Scrollbar, onValueChanged)},
       TintsItsOwnGraphic},
      {"Dropdown", Add<Dropdown>(),
       SelectableSettings<Dropdown>() +
           std::vector{Setting{"options",
                               [](Component& c, Stage&) { dynamic_cast<Dropdown&>(c).AddOptions({"Red", "Blue"}); },
                               [](Component& c, Stage&) {
                                 auto& d = dynamic_cast<Dropdown&>(c);
                                 // Asserted before indexing. The options come first in this row,
                                 // so index 1 exists when SetValue(1) is applied further down.
                                 ASSERT_EQ(d.options.size(), 2u);
                                 EXPECT_EQ(d.options[1].text, "Blue");
                               }},
                       OWN_PART(Dropdown, captionText, Text), VALUE(Dropdown, itemHeight, 25.0f),
                       STATE(Dropdown, SetValue, value, 1), NO_HANDLERS(Dropdown, onValueChanged)},
       TintsItsOwnGraphic},
      {"InputField", Add<InputField>(),
       SelectableSettings<InputField>() +
           std::vector{OWN_PART(InputField, textComponent, Text), OWN_PART(InputField, placeholder, Text),
                       VALUE(InputField, characterLimit, 8),
                       VALUE(InputField, contentType, InputField::ContentType::IntegerNumber),
                       STATE(InputField, SetText, text, std::string("42")), NO_HANDLERS(InputField, onValueChanged),
                       NO_HANDLERS(InputField, onEndEdit)},
       [](Component& original, Component& copy, TestRuntime& rt) {
         TintsItsOwnGraphic(original, copy, rt);
         auto& o = dynamic_cast<InputField&>(original);
         // Takes back the shared setting, which had left the original not interactable.
         o.interactable = true;
         o.ActivateInputField();
         // Focus belongs to the original at this moment and must not come along with its copied
         // fields.
         EXPECT_FALSE(Instantiate(&o)->isFocused()) << "a copy is not being typed into";
       }},
      {"ScrollRect", Add<ScrollRect>(),
       {OWN_PART(ScrollRect, content, RectTransform), OWN_PART(ScrollRect, viewport, RectTransform),
        VALUE(ScrollRect, horizontal, false), VALUE(ScrollRect, vertical, false),
        VALUE(ScrollRect, movementType, ScrollRect::MovementType::Clamped),
        OWN_PART_VIA(ScrollRect, SetVerticalScrollbar, verticalScrollbar, Scrollbar),
        NO_HANDLERS(ScrollRect, onValueChanged)},
       [](Component& original, Component& copy, TestRuntime&) {
         // The copy's own bar scrolls the copy's own content.
         auto& s = dynamic_cast<ScrollRect&>(copy);
         // Gives the copied content an extent for the bar to move through.
         s.content->sizeDelta = {300, 300};
         // Serves for both: the original's content is not moved, so it must still be at this
         // position afterwards.
         const Vector2 start = s.content->anchoredPosition();
         // The position is read straight after this call, with no frame between, so the bar has to
         // reach its content directly.
         s.verticalScrollbar()->SetValue(1);
         EXPECT_NE(s.content->anchoredPosition(), start);
         EXPECT_EQ(dynamic_cast<ScrollRect&>(original).content->anchoredPosition(), start);
       }},

      {"BoxCollider", Add<BoxCollider>(),
       {VALUE(BoxCollider, isTrigger, true), VALUE(BoxCollider, material.bounciness, 0.5f),
        VALUE(BoxCollider, center, Vector3(1, 2, 3)), VALUE(BoxCollider, size, Vector3(2, 2, 2))},
       InWorld(&PhysicsWorld::colliders)},
      {"SphereCollider", Add<SphereCollider>(),
       {VALUE(SphereCollider, center, Vector3(0, 1, 0)), VALUE(SphereCollider, radius, 2.0f)},
       InWorld(&PhysicsWorld::colliders)},
      {"CapsuleCollider", Add<CapsuleCollider>(),
       {VALUE(CapsuleCollider, center, Vector3(0, 1, 0)), VALUE(CapsuleCollider, radius, 0.25f),
        VALUE(CapsuleCollider, height, 3.0f), VALUE(CapsuleCollider, direction, CapsuleCollider::Z_AXIS)},
       InWorld(&PhysicsWorld::colliders)},
      {"MeshCollider", Add<MeshCollider>(),
       {STATE(MeshCollider, SetVertices, vertices, mesh->vertices)}, InWorld(&PhysicsWorld::colliders)},
      {"Rigidbody", Add<Rigidbody>(),
       {VALUE(Rigidbody, mass, 2.0f), VALUE(Rigidbody, drag, 0.5f), VALUE(Rigidbody, angularDrag, 0.1f),
        VALUE(Rigidbody, maxAngularVelocity, 3.0f), VALUE(Rigidbody, useGravity, false),
        VALUE(Rigidbody, isKinematic, true), VALUE(Rigidbody, constraints, RigidbodyConstraints::FreezeRotation),
        VALUE(Rigidbody, velocity, Vector3(1, 2, 3)), VALUE(Rigidbody, angularVelocity, Vector3(0, 1, 0))},
       [](Component& original, Component& copy, TestRuntime& rt) {
         InWorld(&PhysicsWorld::rigidbodies)(original, copy, rt);
         // A push waiting on the original is not the copy's.
         auto& o = dynamic_cast<Rigidbody&>(original);
         // The settings made the body kinematic; the push can act only once that is undone.
         o.isKinematic = false;
         // The push waits for a physics step. Copying before one has run catches a copy that takes
         // the waiting push along.
         o.AddForce({0, 100, 0}, ForceMode::VelocityChange);
         Rigidbody* again = Instantiate(&o);
         rt.Advance(0.1);
         // The push adds 100 to a velocity of 2, and a drag of 0.5 takes little of it in 0.1 s.
         // The copy has just the 2 it inherited, so 50 separates the two clearly.
         EXPECT_GT(o.velocity.y, 50);
         EXPECT_LT(again->velocity.y, 50);
       }},
      {"HingeJoint",
       [](GameObject& g) {
         // The body is added too, but the joint is returned, so the joint is what the settings and
         // the search for the copy apply to. The body is copied alongside it.
         g.AddComponent<Rigidbody>();
         return g.AddComponent<HingeJoint>();
       },
       {SHARED_PART(HingeJoint, connectedBody, Rigidbody), VALUE(HingeJoint, anchor, Vector3(0, 1, 0)),
        VALUE(HingeJoint, connectedAnchor, Vector3(0, -1, 0)), VALUE(HingeJoint, axis, Vector3(0, 0, 1)),
        VALUE(HingeJoint, autoConfigureConnectedAnchor, false), VALUE(HingeJoint, useLimits, true),
        VALUE(HingeJoint, limits.max, 30.0f), VALUE(HingeJoint, useSpring, true),
        VALUE(HingeJoint, spring.spring, 5.0f)},
       InWorld(&PhysicsWorld::joints)},
      {"FixedJoint",
       [](GameObject& g) {
         g.AddComponent<Rigidbody>();
         return g.AddComponent<FixedJoint>();
       },
       {SHARED_PART(FixedJoint, connectedBody, Rigidbody), VALUE(FixedJoint, anchor, Vector3(0, 1, 0))},
       InWorld(&PhysicsWorld::joints)},
      {"SpringJoint",
       [](GameObject& g) {
         g.AddComponent<Rigidbody>();
         return g.AddComponent<SpringJoint>();
       },
       {VALUE(SpringJoint, spring, 20.0f), VALUE(SpringJoint, damper, 1.0f), VALUE(SpringJoint, minDistance, 0.5f),
        VALUE(SpringJoint, maxDistance, 2.0f)},
       InWorld(&PhysicsWorld::joints)},
      {"BoxCollider2D", Add<BoxCollider2D>(),
       {VALUE(BoxCollider2D, offset, Vector2(1, 2)), VALUE(BoxCollider2D, isTrigger, true),
        VALUE(BoxCollider2D, size, Vector2(3, 4))},
       InWorld(&Physics2DWorld::colliders)},
      {"CircleCollider2D", Add<CircleCollider2D>(), {VALUE(CircleCollider2D, radius, 2.0f)},
       InWorld(&Physics2DWorld::colliders)},
      {"PolygonCollider2D", Add<PolygonCollider2D>(),
       {STATE(PolygonCollider2D, SetPoints, points, std::vector<Vector2>({{0, 0}, {1, 0}, {0, 1}}))},
       InWorld(&Physics2DWorld::colliders)},
      {"Rigidbody2D", Add<Rigidbody2D>(),
       {VALUE(Rigidbody2D, bodyType, RigidbodyType2D::Kinematic), VALUE(Rigidbody2D, mass, 2.0f),
        VALUE(Rigidbody2D, gravityScale, 0.0f), VALUE(Rigidbody2D, angularDrag, 0.5f),
        VALUE(Rigidbody2D, velocity, Vector2(1, 2)), VALUE(Rigidbody2D, angularVelocity, 90.0f)},
       [](Component& original, Component& copy, TestRuntime& rt) {
         InWorld(&Physics2DWorld::rigidbodies)(original, copy, rt);
         auto& o = dynamic_cast<Rigidbody2D&>(original);
         // Set to kinematic by the settings; made dynamic again so that the impulse acts.
         o.bodyType = RigidbodyType2D::Dynamic;
         // Divided by the mass of 2 set above, the impulse adds 50 to the velocity, hence the
         // dividing line of 25 below.
         o.AddForce({0, 100}, ForceMode2D::Impulse);
         Rigidbody2D* again = Instantiate(&o);
         rt.Advance(0.1);
         EXPECT_GT(o.velocity.y, 25);
         EXPECT_LT(again->velocity.y, 25);
       }},

      {"Camera", Add<Camera>(),
       {VALUE(Camera, orthographic, true), VALUE(Camera, fieldOfView, 30.0f), VALUE(Camera, orthographicSize, 3.0f),
        VALUE(Camera, nearClipPlane, 1.0f), VALUE(Camera, farClipPlane, 50.0f),
        VALUE(Camera, clearFlags, CameraClearFlags::SolidColor), VALUE(Camera, backgroundColor, Color::Red()),
        VALUE(Camera, depth, 2.0f), VALUE(Camera, rect, Rect(0, 0, 0.5f, 0.5f)), VALUE(Camera, cullingMask, 1),
        NO_HANDLERS(Camera, onPreCull()), NO_HANDLERS(Camera, onPreRender())},
       [](Component& original, Component& copy, TestRuntime& rt) {
         Drawn<Camera>()(original, copy, rt);
         int culls = 0;
         // Added to the copy alone. One call in one frame shows that the copied camera is itself
         // drawn, once. The handler refers to a local, so no frame may run after this function,
         // and `works` is the last step of a case.
         dynamic_cast<Camera&>(copy).onPreCull().Add(copy, [&](Camera&) { ++culls; });
         rt.Step();
         EXPECT_EQ(culls, 1);
       }},
      {"Light", Add<Light>(),
       {VALUE(Light, type, LightType::Spot), VALUE(Light, color, Color::Blue()), VALUE(Light, intensity, 2.0f),
        VALUE(Light, range, 5.0f), VALUE(Light, spotAngle, 45.0f), VALUE(Light, shadows, true)},
       Drawn<Light>()},
      {"MeshFilter", Add<MeshFilter>(), {VALUE(MeshFilter, sharedMesh, mesh)},
       [](Component& original, Component&, TestRuntime&) {
         // The mesh the original made its own is not the copy's own.
         auto& o = dynamic_cast<MeshFilter&>(original);
         // mesh() gives the original a mesh of its own. The count is taken now, as the reference
         // for the check after the copy's mesh has been emptied.
         const int vertices = o.mesh()->vertexCount();
         // Empties the mesh the new copy made its own; had it been the original's, the count below
         // would drop to 0.
         Instantiate(&o)->mesh()->vertices.clear();
         EXPECT_EQ(o.sharedMesh->vertexCount(), vertices);
       }},
      {"MeshRenderer", Add<MeshRenderer>(), RendererSettings<MeshRenderer>(material),
       DrawnWithItsOwnMaterial<MeshRenderer>()},
      {"SkinnedMeshRenderer", Add<SkinnedMeshRenderer>(),
       RendererSettings<SkinnedMeshRenderer>(material) +
           std::vector{VALUE(SkinnedMeshRenderer, sharedMesh, mesh),
                       Setting{"blend shape weight",
                               [](Component& c, Stage&) {
                                 // Index 0 is the shape made by MeshWithAShape, and the setting
                                 // before this one has already put that mesh in place.
                                 dynamic_cast<SkinnedMeshRenderer&>(c).SetBlendShapeWeight(0, 40);
                               },
                               [](Component& c, Stage&) {
                                 EXPECT_EQ(dynamic_cast<SkinnedMeshRenderer&>(c).GetBlendShapeWeight(0), 40);
                               }}},
       DrawnWithItsOwnMaterial<SkinnedMeshRenderer>()},
      {"SpriteRenderer", Add<SpriteRenderer>(),
       RendererSettings<SpriteRenderer>(material) +
           std::vector{VALUE(SpriteRenderer, sprite, sprite), VALUE(SpriteRenderer, color, Color::Red()),
                       VALUE(SpriteRenderer, flipX, true), VALUE(SpriteRenderer, flipY, true),
                       VALUE(SpriteRenderer, drawMode, SpriteDrawMode::Sliced),
                       VALUE(SpriteRenderer, size, Vector2(2, 3)),
                       VALUE(SpriteRenderer, maskInteraction, SpriteMaskInteraction::VisibleInsideMask)},
       DrawnWithItsOwnMaterial<SpriteRenderer>()},
      {"LineRenderer", Add<LineRenderer>(),
       RendererSettings<LineRenderer>(material) +
           std::vector{VALUE(LineRenderer, positions, std::vector<Vector3>(3, Vector3(1, 2, 3))),
                       VALUE(LineRenderer, startWidth, 0.5f), VALUE(LineRenderer, endWidth, 0.25f),
                       VALUE(LineRenderer, startColor, Color::Red()), VALUE(LineRenderer, endColor, Color::Blue()),
                       VALUE(LineRenderer, useWorldSpace, false), VALUE(LineRenderer, loop, true)},
       DrawnWithItsOwnMaterial<LineRenderer>()},
      {"TrailRenderer", Add<TrailRenderer>(),
       RendererSettings<TrailRenderer>(material) +
           std::vector{VALUE(TrailRenderer, time, 2.0f), VALUE(TrailRenderer, startWidth, 0.5f),
                       VALUE(TrailRenderer, endWidth, 0.25f), VALUE(TrailRenderer, startColor, Color::Red()),
                       VALUE(TrailRenderer, endColor, Color::Blue()), VALUE(TrailRenderer, minVertexDistance, 0.5f),
                       VALUE(TrailRenderer, emitting, false)},
       [](Component& original, Component& copy, TestRuntime& rt) {
         DrawnWithItsOwnMaterial<TrailRenderer>()(original, copy, rt);
         // The copy records its own path, from nothing.
         auto& o = dynamic_cast<TrailRenderer&>(original);
         // The settings had switched recording off. The original needs a point of its own before
         // the copy is made, or an empty copy would prove nothing.
         o.emitting = true;
         rt.Step();
         TrailRenderer* again = Instantiate(&o);
         EXPECT_EQ(again->positionCount(), 0);
         rt.Step();
         // After one frame the new copy has recorded its own first point, while the original,
         // standing still, has gained none.
         EXPECT_EQ(again->positionCount(), 1);
         EXPECT_EQ(o.positionCount(), 1) << "it has not moved";
       }},
      {"ParticleSystem", Add<ParticleSystem>(),
       {VALUE(ParticleSystem, main.duration, 2.0f), VALUE(ParticleSystem, main.playOnAwake, false),
        VALUE(ParticleSystem, emission.rateOverTime, 600.0f), VALUE(ParticleSystem, shape.radius, 2.0f),
        VALUE(ParticleSystem, textureSheetAnimation.numTilesX, 4), VALUE(ParticleSystem, renderer.material, material),
        VALUE(ParticleSystem, useAutoRandomSeed, false), VALUE(ParticleSystem, randomSeed, 7u),
        Setting{"particles", [](Component& c, Stage&) { dynamic_cast<ParticleSystem&>(c).Emit(3); },
                [](Component& c, Stage&) { EXPECT_EQ(dynamic_cast<ParticleSystem&>(c).particleCount(), 0); }}},
       [](Component& original, Component& copy, TestRuntime& rt) {
         Drawn<ParticleSystem>()(original, copy, rt);
         auto& c = dynamic_cast<ParticleSystem&>(copy);
         // The settings turned playOnAwake off, so the copy has to be started by hand.
         c.Play();
         // At 600 particles a second, a frame of 1/60 s brings about ten, so one step is enough.
         rt.Step();
         EXPECT_GT(c.particleCount(), 0) << "simulated before drawing";
       }},

      {"Animator", Add<Animator>(),
       {VALUE(Animator, runtimeAnimatorController, controller), VALUE(Animator, speed, 2.0f),
        VALUE(Animator, updateMode, AnimatorUpdateMode::UnscaledTime),
        VALUE(Animator, keepAnimatorStateOnDisable, true)},
       [](Component& original, Component& copy, TestRuntime& rt) {
         InWorld(&AnimatorSystem::animators)(original, copy, rt);
         rt.Step();
         auto playedTime = [](Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; };
         // The copy was not told to play: it starts its controller by itself, on its own
         // registration.
         EXPECT_GT(playedTime(dynamic_cast<Animator&>(copy)), 0);
         // Made from an original that has already played for a frame, so a time of 0 shows that
         // the position was left behind.
         Animator* again = Instantiate(&dynamic_cast<Animator&>(original));
         EXPECT_EQ(playedTime(*again), 0) << "a copy plays from the start";
       }},
      {"Animation", Add<Animation>(),
       {VALUE(Animation, clip, clip), VALUE(Animation, playAutomatically, false),
        VALUE(Animation, wrapMode, WrapMode::Loop),
        Setting{"clips",
                [=](Component& c, Stage&) {
                  auto& a = dynamic_cast<Animation&>(c);
                  // Stored under a name given here, because the clip itself has none.
                  a.AddClip(clip, "Fade");
                  a.GetState("Fade")->speed = 2;
                  // Leaves the original playing when it is copied. The copy must keep the clip and
                  // its speed but not the playing.
                  a.Play("Fade");
                },
                [](Component& c, Stage&) {
                  AnimationState* s = dynamic_cast<Animation&>(c).GetState("Fade");
                  // GetState gives a pointer, so it is checked first; a failure leaves just this
                  // function and the case goes on.
                  ASSERT_NE(s, nullptr);
                  EXPECT_EQ(s->speed, 2);
                  EXPECT_FALSE(s->enabled) << "a copy is not playing";
                }}},
       [](Component& original, Component& copy, TestRuntime& rt) {
         InWorld(&AnimatorSystem::animations)(original, copy, rt);
         auto& c = dynamic_cast<Animation&>(copy);
         // Started on the copy through its own list of clips; the time read below is that of the
         // copy's state, not of the original's.
         c.Play("Fade");
         rt.Step();
         EXPECT_GT(c.GetState("Fade")->time, 0);
       }},
      {"PlayableDirector", Add<PlayableDirector>(),
       {VALUE(PlayableDirector, playableAsset, timeline),
        VALUE(PlayableDirector, extrapolationMode, DirectorWrapMode::Loop),
        Setting{"time",
                [](Component& c, Stage&) {
                  auto& d = dynamic_cast<PlayableDirector&>(c);
                  // Sets a position and plays, neither of which the copy may take over, though it
                  // keeps the asset and the wrap mode.
                  d.time = 0.5;
                  d.Play();
                },
                [](Component& c, Stage&) {
                  auto& d = dynamic_cast<PlayableDirector&>(c);
                  EXPECT_EQ(d.time, 0.0) << "a copy starts at the beginning";
                  EXPECT_EQ(d.state(), PlayState::Paused);
                }},
        NO_HANDLERS(PlayableDirector, stopped)},
       [](Component& original, Component& copy, TestRuntime& rt) {
         InWorld(&AnimatorSystem::directors)(original, copy, rt);
         auto& c = dynamic_cast<PlayableDirector&>(copy);
         // The copy was left paused at 0, so any time above that comes from its own registration
         // with the system.
         c.Play();
         rt.Step();
         EXPECT_GT(c.time, 0.0);
       }},
  };
}

// Takes each row through the same order: add the component, apply its settings, copy the object,
// compare the settings, then let the copy work. Comparing has to come before working, because
// `works` changes both the original and the copy.
TEST(ComponentCopyTest, ACopyKeepsTheSetUpAndWorksOnItsOwn) {
  for (CopyCase& c : Cases()) {
    SCOPED_TRACE(c.type);
    // A new runtime for each row, so the worlds and lists hold nothing from earlier rows. It is
    // declared before the stage and so outlives the pointers in it.
    TestRuntime rt;
    Stage stage;
    stage.original = CreateUIObject("Original", nullptr);
    // Created before the settings run, as some of them place parts on it.
    stage.elsewhere = CreateUIObject("Elsewhere", nullptr);
    Component* component = c.add(*stage.original);
    for (Setting& s : c.settings) s.set(*component, stage);
    const auto& parts = stage.original->components();
    // Finds the component's position among those of its object, which also carries others, such as
    // its RectTransform. It is worked out after the settings have run, so it describes the object
    // as it is about to be copied.
    const auto index = std::find_if(parts.begin(), parts.end(), [&](auto& p) {
                         return p->GetInstanceID() == component->GetInstanceID();
                       }) - parts.begin();

    // Copies the object with its children, so the parts the settings put under the original get
    // counterparts under the copy.
    stage.copy = Instantiate(stage.original);
    // Relies on the copy holding its components in the same order as the original.
    Component& copy = *stage.copy->components()[index];
    for (Setting& s : c.settings) {
      // Adds the setting's name to the row's type, so a failure tells both.
      SCOPED_TRACE(s.name);
      s.expect(copy, stage);
    }
    c.works(*component, copy, rt);
  }
}

}  // namespace
}  // namespace engine
