#pragma once
// The hub baby's animator driver on "Baby_FBX". Each frame, once the current body
// animation has played out, it picks the next one from its flags (baby_state_choice.h).
// It turns the camera and spreads the blanket for sleep and back, puts the baby into the
// bathroom and out, reacts to touches, cries, talks and listens, and lets the player drag
// the milk bottle and the rattle to the baby (character_controller_props.cpp).
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/baby_home/baby_state_choice.h"

namespace game {

class Main;
class BlendManager;
class ShopManager;

class CharacterController : public engine::Behaviour {
 public:
  static constexpr float precisionZero = 0.01f;
  static constexpr float dragableBottleZ = -1.0f;
  static constexpr float dragableRattleZ = -1.1f;
  static constexpr float headTargetLeft = -40;
  static constexpr float headTargetRight = 20;
  static constexpr float headTargetBottom = -23.598f;
  static constexpr float headTargetTop = 16.402f;
  static constexpr float rattleHideTargetX = 1.2f;
  static constexpr int REMOVE_FUN_PERCENT_VALUE = 20;
  // Overlay layer of face and arm actions.
  static constexpr int LAYER_OVERLAY = 1;

  void Initialize(Main* main);
  void Update() override;
  void LateUpdate() override;

  // Queries of the base layer.
  bool IsName(const char* stateName);
  bool IsPlaying();
  float AnimLength();
  bool IsLegsTouched();
  bool IsTalking();
  bool IsStillHungryIsDontWantNothing();
  bool IsWakingUp();
  bool IsTurning();
  bool IsInTheBath();
  bool CannotTouched();

  // Touches on the baby.
  void TurnLeft();
  void TurnRight();
  void Touched();
  void LegsTouchedLeft();
  void LegsTouchedRight();
  void PlayFunWithAudio();

  // Sleep.
  void Sleeping();
  void WakeUp();
  void ForceSleeping();
  void ForceSetIdleState();
  void SetIdleState();
  void ReceivedSleepFlaskRewardAndHide();
  void ShowSleepFlaskReward();

  void SetCrying(bool crying);
  void SetDirty(bool dirty);
  void CheckForDirtySetOnlyMaterials();
  void SetTalking(bool talking);
  void SetListening();
  void SetZzzz(bool show);
  void SetCryDropsLeftRightEye(bool show);

  void BathIdle();
  void QuitBathroom();
  void SwitchBathStyleButton(bool on);

  // Feeding and rattle play.
  bool IsToyProcessing() const { return waitingForToy || isPlayingLeft || isPlayingRight; }
  void SetToyProcessing(bool on) { waitingForToy = isPlayingLeft = isPlayingRight = on; }
  bool IsMilkProcessing() const { return waitingForMilk || isMilking; }
  void SetMilkProcessing(bool on) { waitingForMilk = isMilking = on; }
  void ShowMilkBottleAndRattle(bool show);
  void WaitingForMilk();
  void MilkFinishedGiveAFun();
  void WaitingForToy();
  void ToyPlayingLeft();
  void ToyPlayingRight();
  void StopFun();
  // The touch areas and the props' colliders, off while the player's voice is recorded.
  void EnableTouchAndProps(bool enable);

  engine::WeakRef<Main> main;
  engine::WeakRef<engine::Animator> animatorCharacter;
  engine::WeakRef<engine::Animator> animatorButtonGames;
  engine::WeakRef<engine::Camera> mainCamera;
  engine::WeakRef<engine::GameObject> blanket;
  engine::WeakRef<engine::SkinnedMeshRenderer> rendererBlanket;
  engine::WeakRef<engine::ParticleSystem> zZzz;
  engine::WeakRef<engine::ParticleSystem> cryDopsLeftEye, cryDopsRightEye;
  engine::WeakRef<engine::Transform> headTransform;
  engine::WeakRef<engine::GameObject> buttonShopObj, buttonBathStyleObj;
  engine::WeakRef<engine::GameObject> panelSleepFlaskReward;
  // The touch areas over the baby.
  engine::WeakRef<engine::GameObject> touchObj;

  engine::WeakRef<engine::Transform> bottleTargetTransform, bottleShadowTransform, bottleTopTransform;
  engine::WeakRef<engine::Animator> animatorMilkBottle;
  engine::WeakRef<engine::Transform> toyTargetTransform, toyShadowTransform;
  engine::WeakRef<engine::Transform> transformLeftHand, transformRightHand;
  engine::WeakRef<engine::Collider> milkBottleCollider, toyRattleCollider;
  engine::WeakRef<BlendManager> blendManager;

  bool isTalking = false;
  bool isListening = false;
  bool isLayingDown = false;
  bool isMovingCameraForSleeping = false;
  bool isMovingCameraForSleepingBackward = false;
  bool IsCrying = false;
  bool IsDirty = false;
  bool IsSleeping = false;
  bool IsInitialized = false;
  bool IsInTheBathroom = false;
  bool IsCleaningTheBaby = false;
  bool waitingForMilk = false;
  bool isMilking = false;
  bool isBottleReturning = false;
  bool waitingForToy = false;
  bool isPlayingLeft = false;
  bool isPlayingRight = false;
  bool isToyReturning = false;
  bool isToyRetargeting = false;
  bool isDragable = false;
  int tempLastIdle = 0;

  engine::Quaternion cameraDefaultRotation = engine::Quat::Euler(17.97f, 0, 0);
  engine::Quaternion cameraSleepingTarget = engine::Quat::Euler(17.97f, 14, 0);
  engine::Vector3 blanketDefaultPosition{0.169f, 5.39f, 2.06f};
  engine::Quaternion blanketDefaultRotation = engine::Quat::Euler(-72, 0, 0);
  engine::Vector3 blanketTargetPosition{0.169f, 1.468f, 1.681f};
  engine::Quaternion blanketTargetRotation = engine::Quat::Euler(-81.65f, 0, 0);
  engine::Vector3 milkDefaultPosition{-0.32f, -0.12f, -0.67f};
  engine::Vector3 milkTargetPosition{-1.39f, -0.12f, -0.67f};
  engine::Vector3 rattleDefaultPosition{-0.59f, 0.04f, -0.02f};
  engine::Vector3 rattleTargetPosition{-1.3f, 0.04f, -0.02f};

  float headTargetHorizontal = 0.5f;
  float headTargetVertical = 0.5f;
  engine::Quaternion lastHeadRotation{1, 0, 0, 0};
  float distLeft = 0;
  float distRight = 0;
  float test = 0;
  engine::Vector3 dragablePos{0, 0, 0};
  float rattleHideX = 0;

  engine::Vector3 bottlePosDefault{-0.322f, -0.1224f, -0.6696f};
  engine::Vector3 bottleAnglesDefault{-85, 0, 0};
  engine::Vector3 rattlePosDefault{-0.59f, 0.04f, 0.02f};
  engine::Vector3 rattleAnglesDefault{70, -17.4f, 0};
  engine::Vector2 bottleTargetHorizontal{-1.0f, 1.3f}, bottleTargetVertical{-0.27f, 2.5f};
  engine::Vector2 rattleTargetHorizontal{-0.6f, 0.71f}, rattleTargetVertical{-0.27f, 2.5f};
  engine::Vector2 horizontalBottleConstrain{0.17f, 0.75f}, horizontalRattleConstrain{0.1f, 0.9f};
  engine::Vector2 verticalConstrain{0.2f, 0.75f};
  engine::Vector3 toyPosLeftHand{-0.123f, 0.047f, -0.037f}, toyAnglesLeftHand{57.627f, 88.945f, 89.113f};
  engine::Vector3 toyPosRightHand{-0.131f, 0.056f, 0.054f}, toyAnglesRightHand{122.469f, -90.096f, 86.789f};
  engine::Vector3 bottleDrinkingPos{-0.22f, 0.85f, -0.03f}, bottleDrinkingAngles{-254, -98, -12};

 private:
  BabyFlags Flags() const;
  void ChooseState();
  void CrossFade(const char* state, float duration, int layer = 0);
  void Play(const char* state, int layer = -1);
  void MoveCameraAndBlanketForSleeping();
  void MoveCameraAndBlanketForSleepingBackward();
  void RequestInterstitial();
  void ButtonGamesTo(const char* state);
  ShopManager* Shop() const;

  // Props (character_controller_props.cpp).
  void PointerInput();
  void BottleMotion(float dt);
  void RattleMotion(float dt);
  void MouthContact();
  void HeadFollows(const engine::Transform& prop, float dt);
  void HeadLook(float dt);
  void ToyPlaying(bool left);

  // The camera, the blanket and the props by day or for the night (sleep moves).
  struct SleepScene {
    engine::Quaternion camera;
    engine::Vector3 blanketPosition;
    engine::Quaternion blanketRotation;
    engine::Vector3 milk, rattle;
  };
  // How fast each part of the scene moves, per second.
  struct SleepSpeeds {
    float camera, blanketPosition, blanketRotation, props;
  };
  SleepScene NightScene() const;
  SleepScene DayScene() const;
  void MoveSleepScene(const SleepScene& to, const SleepSpeeds& speeds, float dt);
  void PlaceSleepScene(const SleepScene& at);

  // While IsPlaying asks: the current state, read once for all of its name checks.
  const engine::AnimatorStateInfo* asked_ = nullptr;
};

}  // namespace game
