/*
 * Registers two small scenes by build index and checks what loading and unloading them does to
 * their objects. Loads and unloads asked of SceneManager show their effect after the next Step,
 * while the test runtime's own LoadScene has the scene ready on return.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

class Marker : public Behaviour {
 public:
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

void RegisterTestScenes() {
  SceneManager::RegisterScene(0, "Hub", [](Scene&) { GameObject::Create("Hub_Root"); });
  SceneManager::RegisterScene(3, "Game", [](Scene&) {
    GameObject::Create("Game_Root")->AddComponent<Marker>();
  });
}

TEST(SceneTest, AdditiveLoadIsBuiltNextFrameAndUnloadDestroys) {
  RegisterTestScenes();
  TestRuntime rt;
  rt.LoadScene(0);
  ASSERT_NE(rt.Find("Hub_Root"), nullptr);
  Scene* loaded = nullptr;
  SceneManager::LoadScene(3, LoadSceneMode::Additive, [&](Scene* s) { loaded = s; });
  EXPECT_EQ(rt.Find("Game_Root"), nullptr);
  rt.Step();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->buildIndex(), 3);
  EXPECT_NE(rt.Find("Game_Root"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Hub");
  // The counter is static and outlives a runtime, so it is zeroed just before the unload it
  // measures.
  Marker::destroyed = 0;
  bool unloaded = false;
  SceneManager::UnloadScene(3, [&] { unloaded = true; });
  rt.Step();
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(Marker::destroyed, 1);
  EXPECT_EQ(rt.Find("Game_Root"), nullptr);
  EXPECT_NE(rt.Find("Hub_Root"), nullptr);
}

TEST(SceneTest, ObjectsMadeByASceneComponentBelongToThatScene) {
  RegisterTestScenes();
  TestRuntime rt;
  rt.LoadScene(0);
  SceneManager::LoadScene(3, LoadSceneMode::Additive);
  rt.Step();
  struct Spawner : Behaviour {
    void Start() override { GameObject::Create("Spawned"); }
  };
  // Start runs in the coming Step while Hub is the active scene, yet the new object must land in
  // its maker's scene.
  rt.Find("Game_Root")->AddComponent<Spawner>();
  rt.Step();
  ASSERT_NE(rt.Find("Spawned"), nullptr);
  EXPECT_EQ(rt.Find("Spawned")->scene()->name(), "Game");
  SceneManager::UnloadScene(3);
  rt.Step();
  EXPECT_EQ(rt.Find("Spawned"), nullptr);
}

TEST(SceneTest, KeptObjectsSurviveASingleLoad) {
  RegisterTestScenes();
  TestRuntime rt;
  rt.LoadScene(3);
  GameObject* keep = GameObject::Create("Keeper");
  SceneManager::DontDestroyOnLoad(keep);
  // This load is not additive, so Game_Root goes with its scene while the marked object stays.
  rt.LoadScene(0);
  EXPECT_NE(rt.Find("Keeper"), nullptr);
  EXPECT_EQ(rt.Find("Game_Root"), nullptr);
}

TEST(SceneTest, UnknownSceneIsLoggedNotLoaded) {
  // No test here registers 42, so the order of the tests does not matter.
  TestRuntime rt;
  EXPECT_EQ(rt.LoadScene(42), nullptr);
  EXPECT_TRUE(rt.LogContains("no scene '42'"));
}

}  // namespace
}  // namespace engine
