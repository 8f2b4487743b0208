// The care-room baby's look from the hub's stored look: defaults of an empty store, the
// girl's accessories, hats, sunglasses, dirt, the diaper and its smell.
#include "game/baby_home/care_rooms/baby_look.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

// Checks the two stages that dress the baby: loading a look from the preferences, then turning
// that look into a plan of materials, visible accessories, dirt and smell. Tests of the first
// stage hold a runtime because they use the preference store; the others fill the look by hand and
// need none. They start from one default boy and change just the fields under test, so a differing
// plan can be traced to those fields. The flag given to the planner selects the diaper room, where
// the stored clothes are not put on.
StoredLook Boy() {
  StoredLook look;
  look.eyes = "tbabEyes_default";
  look.eyesStyle = MainPrefs::PREF_EYES_STYLE_EUROPEAN;
  look.hair = "tbabHair_default";
  look.body = MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE;
  look.gender = MainPrefs::PREF_GENDER_MALE;
  look.clothes = MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE;
  look.hat = MainPrefs::PREF_HAT_DEFAULT;
  return look;
}

// Runs both stages on an untouched store. The two needs load as 40, above the dirt limit of 9 and
// the smell limit of 10, which is why the plan comes out clean and without smell.
TEST(BabyLookTest, AnEmptyStoreGivesTheDefaultBoyCleanWithHisDiaperAndNoSmell) {
  engine::TestRuntime rt;
  const StoredLook look = StoredLook::Load(true);
  EXPECT_EQ(look.plWall, "Pl_Wall_Default");
  EXPECT_EQ(look.plFloor, "Pl_Floor_Default");
  EXPECT_EQ(look.diaperPercent, 40);
  EXPECT_EQ(look.bathroomPercent, 40);

  const LookPlan plan = PlanLook(look, false);
  EXPECT_EQ(plan.eyesMaterial, "Eyes/tbabEyes_default");
  EXPECT_TRUE(plan.europeanEyes);
  EXPECT_EQ(plan.hairMaterial, "KidsRoom/tbabHair_default");
  EXPECT_EQ(plan.bodyMaterial, "KidsRoom/Clothes_Default_White");
  EXPECT_EQ(plan.clothesSlotMaterial, "KidsRoom/Clothes_Default_White");
  // The field is optional, and comparing it with true also fails when it is empty. The check
  // therefore tells a diaper shown on purpose from one the plan leaves alone.
  EXPECT_EQ(plan.diaperShown, true);
  EXPECT_FALSE(plan.earrings);
  EXPECT_EQ(plan.ribbon, false);
  EXPECT_EQ(plan.hatShown, "") << "a boy does not wear the stored ribbon";
  EXPECT_EQ(plan.shadesShown, "");
  EXPECT_EQ(plan.dirtyValue, 0);
  EXPECT_FALSE(plan.smellOn);
}

// Each Load call reads the same three stored values, so the differences come from the flag alone.
TEST(BabyLookTest, EmptyStoredPlayroomNamesReadAsTheDefaultsAndOnlyWhereTheRoomHasThem) {
  engine::TestRuntime rt;
  engine::Prefs::SetString(MainPrefs::PREF_LAST_SELECTED_PL_WALL_NAME, "");
  engine::Prefs::SetString(MainPrefs::PREF_LAST_SELECTED_PL_FLOOR_NAME, "Pl_Floor_Animals");
  engine::Prefs::SetString(MainPrefs::PREF_EYES_STYLE, MainPrefs::PREF_EYES_STYLE_ASIAN);
  EXPECT_EQ(StoredLook::Load(true).plWall, "Pl_Wall_Default");
  EXPECT_EQ(StoredLook::Load(true).plFloor, "Pl_Floor_Animals");
  // With false the stored Pl_Floor_Animals is not handed on, although it is still in the store: a
  // room without a playroom floor does not receive one.
  EXPECT_EQ(StoredLook::Load(false).plFloor, "");
  // The eye style is loaded under either flag, so the stored Asian style still reaches the plan
  // here.
  EXPECT_FALSE(PlanLook(StoredLook::Load(false), false).europeanEyes);
}

struct AccessoryCase {
  const char* gender;
  const char* hat;
  bool earrings;
  // Empty when the stored hat is not the ribbon: the plan then gives no order about the ribbon,
  // which differs from false, an order to hide it.
  std::optional<bool> ribbon;
  const char* hatShown;
};

TEST(BabyLookTest, GirlsAccessoriesAndHatsFollowTheGenderAndTheStoredHat) {
  // Earrings depend on the gender alone, while the ribbon's value and the hat depend on gender and
  // stored hat together. The cap row also shows the stored prefix being dropped: Pref_Hat_Cap is
  // shown as Hat_Cap, on a boy as well.
  const AccessoryCase cases[] = {
      {MainPrefs::PREF_GENDER_FEMALE, "Hat_Ribbon", true, true, "Hat_Ribbon"},
      {MainPrefs::PREF_GENDER_MALE, "Hat_Ribbon", false, false, ""},
      {MainPrefs::PREF_GENDER_MALE, "Pref_Hat_Cap", false, std::nullopt, "Hat_Cap"},
      {MainPrefs::PREF_GENDER_FEMALE, "Hat_Crown", true, std::nullopt, "Hat_Crown"},
      // Not the boy's value, so the girl's accessories, but not the girl's value either,
      // so no ribbon hat.
      {"", "Hat_Ribbon", true, true, ""},
  };
  for (const AccessoryCase& c : cases) {
    StoredLook look = Boy();
    look.gender = c.gender;
    look.hat = c.hat;
    const LookPlan plan = PlanLook(look, false);
    EXPECT_EQ(plan.earrings, c.earrings) << c.gender << " " << c.hat;
    EXPECT_EQ(plan.ribbon, c.ribbon) << c.gender << " " << c.hat;
    EXPECT_EQ(plan.hatShown, c.hatShown) << c.gender << " " << c.hat;
  }
}

struct DirtCase {
  const char* body;
  int bathroomPercent;
  float dirtyValue;
};

// The pairs at 8 and 9 percent pin the limit: a black body at 8 is fully dirty with 1, at 9 it is
// clean with 0. The strength goes by what the body name contains, so a name holding both Molad and
// Black needs a fixed order of tests, and 0.5 shows which one wins.
TEST(BabyLookTest, TheBodyIsDirtyBelowNinePercentByItsColour) {
  const DirtCase cases[] = {
      {"Clothes_Default_Black", 8, 1},
      {"Clothes_Default_Black", 9, 0},
      {"Clothes_Default_Molad_Girl", 0, 0.5f},
      {"Clothes_Default_White", 8, 0.33f},
      // The darker-skin test comes first.
      {"Clothes_Default_Molad_Clothes_Default_Black", 3, 0.5f},
  };
  for (const DirtCase& c : cases) {
    StoredLook look = Boy();
    look.body = c.body;
    look.bathroomPercent = c.bathroomPercent;
    EXPECT_FLOAT_EQ(PlanLook(look, false).dirtyValue, c.dirtyValue) << c.body << " " << c.bathroomPercent;
  }
}

TEST(BabyLookTest, TheSmellShowsAtTenPercentAndBelow) {
  StoredLook look = Boy();
  // Only the first pair is spelled out, because the list's element type is deduced from it and the
  // bare braces after it carry no type. The values 10 and 11 sit on either side of the limit, so
  // 10 itself still smells.
  for (auto [percent, smell] : {std::pair{0, true}, {10, true}, {11, false}, {100, false}}) {
    look.diaperPercent = percent;
    EXPECT_EQ(PlanLook(look, false).smellOn, smell) << percent;
  }
}

TEST(BabyLookTest, BoughtClothesLoseThePrefPrefixAndHideTheDiaper) {
  StoredLook look = Boy();
  // The prefix stands twice in this made-up name, and the expected Clothes_Dress_Red shows that
  // both are removed, not just the leading one.
  look.clothes = "Pref_Clothes_Dress_Pref_Red";
  look.shades = "Pref_Shades_Black";
  const LookPlan plan = PlanLook(look, false);
  EXPECT_EQ(plan.clothesSlotMaterial, "KidsRoom/Clothes_Dress_Red");
  EXPECT_EQ(plan.bodyMaterial, "KidsRoom/Clothes_Default_White");
  // Compared with false and not merely tested for falsehood, since an empty optional would mean
  // that the diaper is left as it is.
  EXPECT_EQ(plan.diaperShown, false);
  EXPECT_EQ(plan.shadesShown, "Shades_Black");
}

// The stored dress must reach neither slot. The body name differs from the default white, so
// finding it in the clothes slot shows that the body was copied there and no default filled in.
TEST(BabyLookTest, InTheDiaperRoomTheBabyStaysUndressed) {
  StoredLook look = Boy();
  look.body = "Clothes_Default_Black";
  look.clothes = "Pref_Clothes_Dress";
  const LookPlan plan = PlanLook(look, true);
  EXPECT_EQ(plan.clothesSlotMaterial, "KidsRoom/Clothes_Default_Black") << "the body fills both slots";
  EXPECT_EQ(plan.bodyMaterial, "KidsRoom/Clothes_Default_Black");
  EXPECT_FALSE(plan.diaperShown.has_value()) << "the diaper is left as the scene shows it";
}

}  // namespace
}  // namespace game
