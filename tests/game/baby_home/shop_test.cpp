// The shop as a player uses it: categories, previews, buying with coins, the look kept
// across a restart, milk and diapers, the body settings.
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/time/color_utility.h"
#include "engine/ui/text.h"
#include "game/baby_home/shop_manager.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

// Plays the shop through the hub's own buttons and then looks for the result in three places: the
// live values such as Coins, the stored Prefs, and the materials on the renderers. A test first
// brings the hub up with StartHub or LoadHub, because shop() dereferences the manager held by the
// main object. Clicks take effect over frames, so the helpers click a button by name and let the
// runtime run on before anything is checked. Choosing an item changes the look at once; buying it,
// or picking one already owned, is what makes it outlast closing the shop.
class ShopTest : public HubTest {
 protected:
  ShopManager& shop() { return *main().m_ShopManager; }
  bool OpenShop() {
    if (!ClickUntil(MainPrefs::BUTTON_SHOP, [this] { return FormShown(Forms::FORM_SHOP); })) return false;
    rt().Advance(0.3);
    return true;
  }
  // The comma expression steps one frame after a successful click and yields true; a failed click
  // yields false without stepping.
  bool OpenCategory(const char* tab) { return rt().Click(tab) && (rt().Step(), true); }
  // Clicks an item and waits for its click to finish.
  bool Choose(const std::string& button) {
    if (!rt().Click(button)) return false;
    rt().Advance(0.5);
    return true;
  }
  // The look's name, also on a renderer's own copy of it.
  std::string MaterialOf(const engine::WeakRef<engine::Renderer>& renderer, std::size_t slot = 0) {
    // at() throws if the renderer has no such slot, so a missing material fails the test instead
    // of reading past the end.
    const std::string name = renderer->sharedMaterials.at(slot)->name;
    // Without the suffix find returns npos and substr keeps the whole name, so "Clothes_Dino" and
    // "Clothes_Dino (Instance)" both give "Clothes_Dino".
    return name.substr(0, name.find(" (Instance)"));
  }
};

TEST_F(ShopTest, BuyingAnItem) {
  struct Case {
    const char* name;
    int coins;
    // The price text on the button; empty keeps the scene's.
    const char* price;
    bool owned;
    int coinsAfter;
    bool bought;
    // Expected LastBuyedClothesName. A purchase leaves the name with its "Pref_" prefix, while
    // picking an owned item leaves the bare look name.
    const char* field;
  } cases[] = {
      {"enough coins, the price exactly", 25, "", false, 0, true, "Pref_Clothes_Dino"},
      {"too few coins", 24, "", false, 24, false, "Clothes_Default_White"},
      {"already owned", 10, "", true, 10, true, "Clothes_Dino"},
      {"a price that is not a number", 5000, "1,000", false, 5000, false, "Clothes_Default_White"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuitHub();
    // Each row starts from an empty data directory, or the dino bought in the first row would
    // count as owned in the next ones. The ownership flag is set between StartRuntime and LoadHub,
    // so it is there when the hub loads.
    std::filesystem::remove_all(dataDir_);
    StartRuntime();
    if (c.owned) Prefs::SetInt("Pref_Clothes_Dino", 1);
    LoadHub();
    values().Coins = c.coins;
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(OpenCategory("Shop_Tab_Clothes"));
    if (*c.price) rt().Find("Button_Clothes_Dino")->FindChild("Label")->GetComponent<engine::Text>()->text = c.price;
    ASSERT_TRUE(Choose("Button_Clothes_Dino"));
    EXPECT_EQ(MaterialOf(shop().bodyMeshRenderer), "Clothes_Dino") << "shown, bought or not";
    // Looked up, not required: the price check and the click run only if the button is there, and
    // the checks below apply to each row either way.
    if (rt().Find(MainPrefs::BUTTON_SHOP_BUY_ITEM)) {
      EXPECT_EQ(shop().buyButtonText->text, "25");
      ASSERT_TRUE(Choose(MainPrefs::BUTTON_SHOP_BUY_ITEM));
    }
    EXPECT_EQ(values().Coins, c.coinsAfter);
    EXPECT_EQ(Prefs::GetInt("Pref_Clothes_Dino", 0) == 1, c.bought);
    EXPECT_EQ(values().LastBuyedClothesName, c.field);
    // Comparing two booleans checks both directions: the row with 24 coins must show the hint and
    // the other three must not.
    EXPECT_EQ(ToastShown() && ToastText() == Hint::HINT_TEXT_NOT_ENOUGH_COINS, c.coins == 24);
    EXPECT_EQ(rt().LogContains("Shop item Clothes_Dino has no price"), *c.price != 0);
    // Closing puts back what was only shown.
    ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_FORM_SHOP_X, [this] { return !FormShown(Forms::FORM_SHOP); }));
    // An owned item stays on after closing just like a bought one; the two refused rows fall back
    // to the default clothes.
    EXPECT_EQ(MaterialOf(shop().bodyMeshRenderer), c.bought ? "Clothes_Dino" : "Clothes_Default_White");
    EXPECT_FALSE(shop().IsShopOpened);
  }
}

TEST_F(ShopTest, TheLookIsStoredAndComesBackAfterARestart) {
  StartHub();
  values().Coins = 500;
  ASSERT_TRUE(OpenShop());
  ASSERT_TRUE(OpenCategory("Shop_Tab_Walls"));
  ASSERT_TRUE(Choose("Button_Wall_Graffiti"));
  ASSERT_TRUE(Choose(MainPrefs::BUTTON_SHOP_BUY_ITEM));
  ASSERT_TRUE(OpenCategory("Shop_Tab_Sheets"));
  ASSERT_TRUE(Choose("Button_Sheet_Stars"));
  ASSERT_TRUE(Choose(MainPrefs::BUTTON_SHOP_BUY_ITEM));
  // The floor is previewed but not bought, so the default floor is expected both after the tab is
  // clicked again and after the restart.
  ASSERT_TRUE(OpenCategory("Shop_Tab_Floors"));
  ASSERT_TRUE(Choose("Button_Floor_Wood"));
  EXPECT_EQ(MaterialOf(shop().floorMeshRenderer), "Floor_Wood") << "a preview";
  ASSERT_TRUE(OpenCategory("Shop_Tab_Floors"));
  EXPECT_EQ(MaterialOf(shop().floorMeshRenderer), "Floor_Default") << "switching back undoes it";
  // The body settings: a tan girl with blue eyes.
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_SHOP_BODY));
  // The settings panel opens some frames after the click, so wait for it before pressing the
  // buttons on it.
  ASSERT_TRUE(rt().RunUntil([this] { return shop().panelBodySettings[0]->activeSelf(); }, 2));
  for (const char* button : {MainPrefs::BUTTON_GENDER_GIRL, MainPrefs::BUTTON_BODY_MOLAD, MainPrefs::BUTTON_EYE_BLUE})
    ASSERT_TRUE(Choose(button)) << button;
  // One stored name carries both choices: the colour, then a "_Girl" suffix for the gender.
  EXPECT_EQ(Prefs::GetString(MainPrefs::PREF_BODY, ""), "Clothes_Default_Molad_Girl");
  EXPECT_EQ(values().LastBuyedClothesName, "Clothes_Default_Molad_Girl") << "plain clothes follow the body";
  EXPECT_TRUE(shop().hatRibbon->activeSelf()) << "a girl wears the ribbon";
  ASSERT_TRUE(Choose(MainPrefs::BUTTON_BODY_DONE));
  EXPECT_TRUE(FormShown(Forms::FORM_SHOP));
  QuitHub();

  // The data directory is left alone here, so everything checked from now on has to come from what
  // the first session stored.
  StartHub();
  EXPECT_EQ(values().LastBuyedWallName, "Pref_Wall_Graffiti");
  EXPECT_EQ(MaterialOf(shop().wallMeshRenderer), "Wall_Graffiti");
  EXPECT_EQ(shop().gradientColor, *engine::ColorUtility::TryParseHtmlString("#2E2E2E1B"));
  // One sheet purchase dresses two renderers, the pillow and the blanket.
  EXPECT_EQ(MaterialOf(shop().pillowMeshRenderer), "Pillow_Stars");
  EXPECT_EQ(MaterialOf(shop().blanketMeshRenderer), "Blanket_Stars");
  EXPECT_EQ(MaterialOf(shop().floorMeshRenderer), "Floor_Default");
  // The body renderer has the clothes in slot 0 and the skin in slot 1.
  EXPECT_EQ(MaterialOf(shop().bodyMeshRenderer, 1), "Clothes_Default_Molad_Girl");
  EXPECT_EQ(MaterialOf(shop().eyeLeftMeshRenderer), "tbabEyes_blue");
  EXPECT_TRUE(shop().hatRibbon->activeSelf());
  EXPECT_TRUE(shop().earringsDefault->activeSelf());
  EXPECT_EQ(shop().buttonDefaultClothesObj->name, "Button_Clothes_Default_Molad_Girl")
      << "the plain-clothes button is the body's";

  // A boy keeps the colour without the girl's suffix and wears no ribbon.
  shop().SelectNewGender(MainPrefs::PREF_GENDER_MALE);
  EXPECT_EQ(Prefs::GetString(MainPrefs::PREF_BODY, ""), "Clothes_Default_Molad");
  EXPECT_FALSE(shop().hatRibbon->activeSelf());
}

TEST_F(ShopTest, TheDirtValueFollowsTheBodyAndWashesAway) {
  const std::pair<const char*, float> cases[] = {{MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE, 0.33f},
                                                 {MainPrefs::VALUE_CLOTHES_DEFAULT_MOLAD, 0.5f},
                                                 {MainPrefs::VALUE_CLOTHES_DEFAULT_BLACK, 1.0f}};
  StartHub();
  for (const auto& [body, dirt] : cases) {
    shop().SelectNewBody(body);
    // Called after SelectNewBody because the amount of dirt depends on the body chosen.
    shop().UpdateDirtyBodyMaterials(true);
    EXPECT_FLOAT_EQ(shop().DirtyValue, dirt) << body;
    // Dirt goes to the material the renderer holds, not to the one Load returns; otherwise other
    // users of that look would turn dirty with it.
    EXPECT_FLOAT_EQ(shop().bodyMeshRenderer->sharedMaterials[1]->GetFloat(MainPrefs::SHADER_DIRTY_VALUE), dirt);
    EXPECT_EQ(engine::Material::Load("Clothes/" + std::string(body))->GetFloat(MainPrefs::SHADER_DIRTY_VALUE), 0)
        << "the shared look stays clean";
  }
  // The last body left the dirt at 1.0, so 600 calls, one per frame, must take off more than 0.99,
  // on average about 0.00165 a call.
  for (int i = 0; i < 600; ++i) {
    rt().Step();
    shop().CleanUpTheBody();
  }
  EXPECT_LT(shop().DirtyValue, 0.01f);
}

TEST_F(ShopTest, MilkAndDiapersCostCoins) {
  StartHub();
  ASSERT_TRUE(OpenShop());
  // Exactly enough for one milk and one diaper together: both purchases succeed and leave 0, so
  // the second milk has to be refused.
  values().Coins = 11;
  values().Minus1MilkCount = 40;
  const int milk = values().MilkCount, diapers = values().DiaperCount;
  ASSERT_TRUE(Choose(MainPrefs::BUTTON_BUY_MILK));
  EXPECT_EQ(values().MilkCount, milk + 1);
  EXPECT_EQ(values().Minus1MilkCount, 100) << "the bottle in use is topped up too";
  ASSERT_TRUE(Choose(MainPrefs::BUTTON_BUY_DIAPER));
  EXPECT_EQ(values().DiaperCount, diapers + 1);
  EXPECT_EQ(values().Coins, 0);
  ASSERT_TRUE(Choose(MainPrefs::BUTTON_BUY_MILK));
  EXPECT_EQ(values().MilkCount, milk + 1);
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_NOT_ENOUGH_COINS);
}

TEST_F(ShopTest, TheBodySettingsOpenWhenTheShopHasClosedEvenIfAnotherDialogOpened) {
  StartHub();
  ASSERT_TRUE(OpenShop());
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_SHOP_BODY));
  // Shown right after the click and before the wait, so another form is up while the settings
  // panel is still due.
  forms().ShowForm(Forms::FORM_ABOUT);
  EXPECT_TRUE(rt().RunUntil([this] { return shop().panelBodySettings[0]->activeSelf(); }, 2));
}

TEST_F(ShopTest, ADirtyBabyGetsOnlyFood) {
  StartHub();
  // Set before the shop opens, since the opening itself must already land on the food category.
  main().m_CharacterController->IsDirty = true;
  ASSERT_TRUE(OpenShop());
  EXPECT_TRUE(shop().shopCategoryItems[ShopManager::CATEGORY_FOOD]->activeSelf());
  // The click on the tab succeeds; it is the shop that refuses the change, so the category stays
  // on food and a hint appears.
  ASSERT_TRUE(OpenCategory("Shop_Tab_Clothes"));
  EXPECT_EQ(shop().LastSelectedCategory, ShopManager::CATEGORY_FOOD);
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_THE_BABY_IS_DIRTY);
}

}  // namespace
}  // namespace game::testing
