/*
 * Checks materials from three sides: as a table of named properties with a rule for transparency,
 * as something renderers share until one asks for its own copy, and as a resource read from JSON.
 * The file tests write their assets first, then start the assets, then load. A malformed file
 * gives null and an error in the log, while a missing texture or unknown key gives a usable
 * material and a warning.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/render/temp_assets.h"

namespace engine {
namespace {

// Reading a name that was never set is allowed and gives zero, the clear colour or null, depending
// on the getter. HasProperty is the way to tell an unset value from a stored zero.
TEST(MaterialTest, NamedPropertiesReadBackAndUnsetOnesHaveDefaults) {
  Material m("Custom/Body");
  EXPECT_FALSE(m.HasProperty("_DirtyValue"));
  EXPECT_EQ(m.GetFloat("_DirtyValue"), 0);
  m.SetFloat("_DirtyValue", 0.33f);
  EXPECT_TRUE(m.HasProperty("_DirtyValue"));
  EXPECT_FLOAT_EQ(m.GetFloat("_DirtyValue"), 0.33f);

  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Clear());
  m.SetColor("_EmissionColor", Color::Red());
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Red());
  m.SetVector("_Tiling", {2, 3, 0, 0});
  EXPECT_EQ(m.GetVector("_Tiling"), Vector4(2, 3, 0, 0));
  EXPECT_EQ(m.GetVector("_Offset"), Vector4(0, 0, 0, 0));
  auto tex = Texture2D::Solid(Color::Blue());
  m.SetTexture("_DirtTex", tex);
  EXPECT_EQ(m.GetTexture("_DirtTex"), tex);
  EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
}

// _Color and _MainTex are other names for the color and mainTexture fields. They exist on a new
// material, and a write through one side is read back through the other. Storing the tint in the
// colour table as well would let the two drift apart.
TEST(MaterialTest, ColourAndMainTexturePropertiesAreTheFields) {
  Material m;
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  m.SetColor("_Color", Color::Green());
  EXPECT_EQ(m.color, Color::Green());
  m.color = Color::Yellow();
  EXPECT_EQ(m.GetColor("_Color"), Color::Yellow());
  auto tex = Texture2D::Solid(Color::White());
  m.SetTexture("_MainTex", tex);
  EXPECT_EQ(m.mainTexture, tex);
  EXPECT_TRUE(m.colors().empty()) << "the tint is not a second colour entry";
}

// The three causes are tried one at a time, and each is put back to opaque before the next, so a
// true result has a single possible source.
TEST(MaterialTest, TransparentByQueueColourOrSeeThroughPicture) {
  Material m;
  EXPECT_FALSE(m.isTransparent()) << "opaque geometry by default";
  m.renderQueue = 3000;
  EXPECT_TRUE(m.isTransparent());
  m.renderQueue = 2450;
  EXPECT_FALSE(m.isTransparent()) << "alpha-tested geometry draws with the opaque";
  m.color.a = 0.5f;
  EXPECT_TRUE(m.isTransparent());
  m.color.a = 1;
  auto picture = Texture2D::Solid(Color::White());
  m.mainTexture = picture;
  EXPECT_FALSE(m.isTransparent());
  // One half-transparent pixel is enough. The material holds the same texture object as before, so
  // an answer remembered from the check above would be wrong now.
  picture->SetPixel(1, 2, {1, 1, 1, 0.5f});
  picture->Apply();
  EXPECT_TRUE(m.isTransparent()) << "looked at again after the change";
  picture->SetPixel(1, 2, Color::White());
  picture->Apply();
  EXPECT_FALSE(m.isTransparent());
}

TEST(RendererMaterialTest, OwnMaterialIsACopyThatReachesNoOtherRenderer) {
  TestRuntime rt;
  auto shared = std::make_shared<Material>("Standard", "Body");
  shared->SetFloat("_DirtyValue", 0);
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first call to material() makes the copy and puts it in the renderer's own slot, which is
  // why sharedMaterial() returns it afterwards. The other renderer keeps the original.
  auto own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, "Body (Instance)");
  EXPECT_EQ(a->material(), own) << "made once";
  EXPECT_EQ(a->sharedMaterial(), own) << "the renderer now draws its copy";
  own->SetFloat("_DirtyValue", 1);
  EXPECT_EQ(shared->GetFloat("_DirtyValue"), 0);
  EXPECT_EQ(b->sharedMaterial(), shared);

  // Assigning a material discards the earlier copy, even when it is the same one the copy was made
  // from.
  a->SetSharedMaterial(shared);
  EXPECT_NE(a->material(), own) << "a newly given material gets a new copy";
}

TEST(RendererMaterialTest, MaterialListGivesCopiesOfEverySlotAndCanBeGivenBack) {
  TestRuntime rt;
  auto clothes = std::make_shared<Material>("Standard", "Clothes");
  auto skin = std::make_shared<Material>("Standard", "Skin");
  auto* body = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
  body->SetMaterials({clothes, skin});
  auto list = body->materials();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(list[0], clothes);
  EXPECT_NE(list[1], skin);
  list[1]->SetFloat("_DirtyValue", 0.5f);
  EXPECT_EQ(skin->GetFloat("_DirtyValue"), 0);

  auto bare = std::make_shared<Material>("Standard", "Bare");
  // Slot 0 now holds a material the renderer has not seen, while slot 1 still holds the copy it
  // made itself.
  list[0] = bare;
  body->SetMaterials(list);
  // Looked at before materials() is called again, since that call would put a copy of bare in this
  // slot.
  EXPECT_EQ(body->sharedMaterials[0], bare);
  // The renderer recognises its own copy when it is handed back and does not copy it a second
  // time, so references held by callers stay valid.
  EXPECT_EQ(body->materials()[1], list[1]) << "copies already made are kept";
  EXPECT_EQ(GameObject::Create("Empty")->AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST(MaterialResourceTest, LoadsAShippedMaterialOnceAndMissingOnesAreNull) {
  TestRuntime rt;
  auto m = Material::Load("Examples/Baby_Skin");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name, "Baby_Skin");
  EXPECT_EQ(m->shader, "Standard");
  EXPECT_TRUE(m->HasProperty("_DirtyValue"));
  // This value and the property above come from the shipped asset, so editing Baby_Skin can break
  // the test.
  EXPECT_FLOAT_EQ(m->color.g, 0.85f);
  EXPECT_EQ(Material::Load("Examples/Baby_Skin"), m) << "cached";
  // The generic loader and Material::Load hand out the same object, so a change made through one
  // is seen through the other.
  EXPECT_EQ(Resources::Load<Material>("Examples/Baby_Skin"), m);
  EXPECT_EQ(Material::Load("Examples/No_Such_Material"), nullptr);
}

class MaterialFiles : public ::testing::Test {
 protected:
  TempAssets assets;
};

TEST_F(MaterialFiles, EveryFieldOfTheJsonFormIsRead) {
  // The sides differ so that swapped width and height would show.
  Texture2D dot(2, 3);
  assets.Write("Textures/dot.png", dot.EncodeToPNG());
  assets.Write("materials/Toys/Ball.json", R"({
    "name": "Red Ball", "shader": "Unlit/Color", "color": [1, 0, 0], "renderQueue": 3000,
    "mainTexture": "Textures/dot",
    "floats": {"_Glossiness": 0.5}, "colors": {"_Rim": [0, 1, 0, 0.5]},
    "vectors": {"_Tiling": [2, 2]}, "textures": {"_Detail": "Textures/dot"}})");
  assets.Start();
  auto m = Material::Load("Toys/Ball");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name, "Red Ball");
  EXPECT_EQ(m->shader, "Unlit/Color");
  EXPECT_EQ(m->color, Color::Red());
  EXPECT_EQ(m->renderQueue, 3000);
  ASSERT_NE(m->mainTexture, nullptr);
  EXPECT_EQ(m->mainTexture->width(), 2);
  EXPECT_EQ(m->mainTexture->height(), 3);
  EXPECT_EQ(m->GetTexture("_Detail"), m->mainTexture) << "one texture resource, loaded once";
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.5f);
  EXPECT_EQ(m->GetColor("_Rim"), (Color{0, 1, 0, 0.5f}));
  // The file gives only two numbers; the remaining components are filled with zero.
  EXPECT_EQ(m->GetVector("_Tiling"), Vector4(2, 2, 0, 0));
}

// The game loads looks by folder + name ("Walls/Wall_2"); materials/ comes first.
TEST_F(MaterialFiles, FolderAndNamePathsAreFoundUnderAssetsToo) {
  // Wall_2 exists only outside materials/, which shows the second place is searched. Floor_1
  // exists in both with different colours, so red proves which one wins. Neither file has a name
  // entry, so the name comes from the file.
  assets.Write("Walls/Wall_2.json", R"({"color": [0, 0, 1, 1]})");
  assets.Write("Floors/Floor_1.json", R"({"color": [0, 1, 0, 1]})");
  assets.Write("materials/Floors/Floor_1.json", R"({"color": [1, 0, 0, 1]})");
  assets.Start();
  auto wall = Material::Load("Walls/Wall_2");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->color, Color::Blue());
  EXPECT_EQ(wall->name, "Wall_2");
  EXPECT_EQ(Material::Load("Floors/Floor_1")->color, Color::Red());
}

// Each file breaks one rule. The log gathers messages from all cases, so the reasons must differ
// from one another, or an earlier error could satisfy a later check.
TEST_F(MaterialFiles, WrongFormsAreRefusedWithTheReason) {
  struct {
    const char* file;
    const char* json;
    const char* reason;
  } cases[] = {
      {"Bad/NotObject", "[1, 2, 3]", "a material is a JSON object"},
      {"Bad/Colour", R"({"color": [1, 0]})", "'color' must be 3 or 4 numbers"},
      {"Bad/Float", R"({"floats": {"_DirtyValue": "high"}})", "'floats._DirtyValue' has the wrong form"},
      {"Bad/Table", R"({"colors": [1, 1, 1]})", "'colors' must be an object"},
      {"Bad/Queue", R"({"renderQueue": 2.5})", "'renderQueue' must be an integer"},
      {"Bad/Shader", R"({"shader": 3})", "'name' and 'shader' must be texts"},
      {"Bad/Syntax", R"({"color": )", "is not valid JSON"},
  };
  for (auto& c : cases) assets.Write(std::string("materials/") + c.file + ".json", c.json);
  assets.Start();
  for (auto& c : cases) {
    EXPECT_EQ(Material::Load(c.file), nullptr) << c.file;
    EXPECT_TRUE(assets.Logged(LogLevel::Error, c.reason)) << c.file << ": " << c.reason;
  }
}

TEST_F(MaterialFiles, MissingTextureAndUnknownKeysAreWarningsOnly) {
  // The key is spelled with a u, unlike the color key the loader knows, so it is reported rather
  // than silently skipped.
  assets.Write("materials/Odd.json", R"({"mainTexture": "Textures/none", "colour": [1, 1, 1]})");
  assets.Start();
  auto m = Material::Load("Odd");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->mainTexture, nullptr);
  EXPECT_TRUE(assets.Logged(LogLevel::Warning, "texture 'Textures/none' is missing"));
  EXPECT_TRUE(assets.Logged(LogLevel::Warning, "unknown key 'colour'"));
}

}  // namespace
}  // namespace engine
