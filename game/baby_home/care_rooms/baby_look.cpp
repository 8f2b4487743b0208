/*
 * Turns the stored preferences into a description of how the care-room baby looks.
 * StoredLook::Load reads the raw names and percentages with their defaults, and PlanLook derives
 * materials, accessories, dirt and smell from them without touching the scene or the store. The
 * rules can therefore be followed from plain values alone.
 */
#include "game/baby_home/care_rooms/baby_look.h"

#include "engine/prefs/prefs.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/shop_manager.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::Prefs;

// The smell shows at this diaper need and below.
constexpr int DIAPER_SMELL_MAX_PERCENT = 10;

// A fallback passed to GetString covers a missing key; this also covers a key that holds an empty
// name.
std::string OrDefault(std::string value, const char* fallback) { return value.empty() ? fallback : value; }

}  // namespace

// Matches part of the name, so text around the skin tone does not matter. A name with neither tone
// gets 0.33.
float DirtyValueFor(const std::string& body) {
  if (body.find(MainPrefs::VALUE_CLOTHES_DEFAULT_MOLAD) != std::string::npos) return 0.5f;
  if (body.find(MainPrefs::VALUE_CLOTHES_DEFAULT_BLACK) != std::string::npos) return 1;
  return 0.33f;
}

StoredLook StoredLook::Load(bool withPlayroomStyle) {
  StoredLook look;
  look.eyes = Prefs::GetString(MainPrefs::PREF_EYES, ShopManager::EYES_DEFAULT);
  look.eyesStyle = Prefs::GetString(MainPrefs::PREF_EYES_STYLE, MainPrefs::PREF_EYES_STYLE_EUROPEAN);
  look.hair = Prefs::GetString(MainPrefs::PREF_HAIR, ShopManager::HAIR_DEFAULT);
  look.body = Prefs::GetString(MainPrefs::PREF_BODY, MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE);
  look.gender = Prefs::GetString(MainPrefs::PREF_GENDER, MainPrefs::PREF_GENDER_MALE);
  look.clothes = Prefs::GetString(MainPrefs::PREF_LAST_BUYED_CLOTHES_NAME, MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE);
  look.hat = Prefs::GetString(MainPrefs::PREF_LAST_BUYED_HAT_NAME, MainPrefs::PREF_HAT_DEFAULT);
  look.shades = Prefs::GetString(MainPrefs::PREF_LAST_BUYED_SHADES_NAME, "");
  look.bathroomPercent = Prefs::GetInt(MainPrefs::PREF_BATHROOM_PERCENT, 40);
  // Without the playroom style both names stay empty, and PlanLook does not read them.
  if (withPlayroomStyle) {
    look.plWall = OrDefault(Prefs::GetString(MainPrefs::PREF_LAST_SELECTED_PL_WALL_NAME, ""),
                            MainPrefs::PREF_PLAYROOM_WALL_DEFAULT);
    look.plFloor = OrDefault(Prefs::GetString(MainPrefs::PREF_LAST_SELECTED_PL_FLOOR_NAME, ""),
                             MainPrefs::PREF_PLAYROOM_FLOOR_DEFAULT);
  }
  look.diaperPercent = Prefs::GetInt(MainPrefs::PREF_DIAPER_PERCENT, 40);
  return look;
}

std::string WithoutPrefPrefix(std::string name) {
  const std::string prefix = MainPrefs::PREF_;
  // The search resumes where the text was cut out, so two prefixes in a row are both removed. A
  // name without the prefix comes back unchanged.
  for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) name.erase(at, prefix.size());
  return name;
}

LookPlan PlanLook(const StoredLook& look, bool diaperRoom) {
  const std::string kidsRoom = ShopManager::RESOURCES_CLOTHES_KIDS_ROOM_PREFIX;
  LookPlan plan;
  plan.eyesMaterial = ShopManager::RESOURCES_EYES_PREFIX + look.eyes;
  plan.europeanEyes = look.eyesStyle == MainPrefs::PREF_EYES_STYLE_EUROPEAN;
  plan.hairMaterial = kidsRoom + look.hair;
  plan.bodyMaterial = kidsRoom + look.body;

  const bool girl = look.gender != MainPrefs::PREF_GENDER_MALE;
  plan.earrings = girl;
  // Any other hat leaves the optional unset, which differs from false: unset means the ribbon is
  // not to be touched.
  if (look.hat == MainPrefs::PREF_HAT_DEFAULT) plan.ribbon = girl;

  // Dressed, slot 0 ends with the clothes whatever the body put there first.
  if (diaperRoom) {
    plan.clothesSlotMaterial = plan.bodyMaterial;
  } else {
    // The diaper shows only with clothes whose stored name starts with the default prefix. The
    // test uses the raw name, before WithoutPrefPrefix changes it.
    plan.diaperShown = look.clothes.starts_with(MainPrefs::PREFIX_VALUE_CLOTHES_DEFAULT);
    plan.clothesSlotMaterial = kidsRoom + WithoutPrefPrefix(look.clothes);
  }

  // The limit itself still counts as clean. The strength of the dirt follows the body's skin tone,
  // not the clothes.
  const bool dirty = look.bathroomPercent < CharacterValues::MIN_BATHROOM_PERCENT;
  plan.dirtyValue = dirty ? DirtyValueFor(look.body) : 0;

  // The ribbon is a girl's hat only: a boy with the stored default hat shows none.
  const std::string hat = WithoutPrefPrefix(look.hat);
  if (!(hat == MainPrefs::PREF_HAT_DEFAULT && look.gender != MainPrefs::PREF_GENDER_FEMALE)) plan.hatShown = hat;
  plan.shadesShown = WithoutPrefPrefix(look.shades);

  // The limit is included: 10 percent smells, 11 does not.
  plan.smellOn = look.diaperPercent <= DIAPER_SMELL_MAX_PERCENT;
  return plan;
}

}  // namespace game
