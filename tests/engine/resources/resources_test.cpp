/*
 * Checks loading of text, JSON data, prefabs and settings through the static Resources and
 * Settings calls. Bad input yields null, an empty optional or the caller's fallback instead of an
 * exception. Tests that need their own files write them first and then start a second runtime
 * pointing at them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/resources/settings.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

struct Tuning {
  int speed = 0;
  std::string name;
};
// Found by argument-dependent lookup, so it must stay in Tuning's namespace. Both at and get_to
// throw on a missing key or wrong type, and LoadData has to turn that into null.
void from_json(const nlohmann::json& j, Tuning& t) {
  j.at("speed").get_to(t.speed);
  j.at("name").get_to(t.name);
}

TEST(ResourcesTest, MissingOrEscapingPathsAreNullNotFatal) {
  TestRuntime rt;
  EXPECT_FALSE(Resources::LoadText("No/Such/Thing").has_value());
  EXPECT_EQ(Resources::LoadJson("No/Such/Thing"), nullptr);
  EXPECT_FALSE(Resources::LoadText("../CMakeLists").has_value());
  EXPECT_TRUE(rt.LogContains("refused the path '../CMakeLists'"));
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Unknown"), nullptr);
}

TEST(ResourcesTest, DataAssetsAreReadIntoStructsAndBadOnesRefused) {
  TestRuntime rt;
  auto dir = rt.dataDir() / "assets" / "Scriptable";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Good.json") << R"({"speed": 3, "name": "fast"})";
  // The speed is text where an int is needed, and the name is missing.
  std::ofstream(dir / "Bad.json") << R"({"speed": "three"})";
  // Point the runtime's assets at the temporary folder.
  RuntimeOptions ro;
  ro.assetsDir = rt.dataDir() / "assets";
  Runtime inner(std::move(ro));
  auto good = Resources::LoadData<Tuning>("Scriptable/Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->speed, 3);
  EXPECT_EQ(Resources::LoadData<Tuning>("Scriptable/Good"), good);  // cached
  EXPECT_EQ(Resources::LoadData<Tuning>("Scriptable/Bad"), nullptr);
  // The list is sorted, leaves out extensions and includes the file that failed to load.
  EXPECT_EQ(Resources::ListFolder("Scriptable"), (std::vector<std::string>{"Scriptable/Bad", "Scriptable/Good"}));
}

TEST(ResourcesTest, PrefabTemplatesAreHiddenAndInstancesLive) {
  TestRuntime rt;
  // The callback receives the template's root and only adds the child to it.
  Resources::RegisterPrefab("Prefabs/Coin", [](GameObject& g) { GameObject::Create("Shine", &g); });
  GameObject* t = Resources::LoadPrefab("Prefabs/Coin");
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("Coin"), nullptr);
  GameObject* c = Instantiate(t);
  // The root is named after the last part of the path, and the copy gets the suffix.
  EXPECT_EQ(GameObject::Find("Coin(Clone)"), c);
  EXPECT_NE(c->FindChild("Shine"), nullptr);
}

TEST(SettingsTest, OverrideFileIsReadAndDottedKeysResolve) {
  TestRuntime rt;
  auto file = rt.dataDir() / "custom.json";
  std::ofstream(file) << R"({"ads": {"first": {"bannerUnitId": "unit-7"}, "fill": 0.5}})";
  RuntimeOptions ro;
  ro.settingsFile = file;
  // The file must be written before this, since the runtime is what brings the settings in.
  Runtime inner(std::move(ro));
  // Each dot goes one object deeper: ads, then first, then bannerUnitId.
  EXPECT_EQ(Settings::GetString("ads.first.bannerUnitId"), "unit-7");
  EXPECT_FLOAT_EQ(Settings::GetFloat("ads.fill"), 0.5f);
  EXPECT_EQ(Settings::GetString("ads.missing", "fallback"), "fallback");
  EXPECT_EQ(Settings::GetInt("ads.first.bannerUnitId", 9), 9);  // wrong type: fallback
}

}  // namespace
}  // namespace engine
