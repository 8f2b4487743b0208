/*
 * Converts a target kind between JSON and TargetContainer, and fetches its wording for the player.
 * Only name is read unconditionally. The writer puts out every member, with null for an unset
 * localization or defaultSprites, and the reader takes null there as unset, so both states survive
 * a round trip.
 */
#include "game/match3_core/target_container.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"
#include "game/match3_meta/localization_manager_m3.h"

namespace {

// A missing member leaves empty text or index 0.
LocalizationIndex ReadLocalizationIndex(const LevelJsonReader& in) {
  in.ExpectObject({"text", "index"});
  LocalizationIndex text;
  in.Optional("text", [&](const LevelJsonReader& v) { text.text = ReadString(v); });
  in.Optional("index", [&](const LevelJsonReader& v) { text.index = ReadInt(v, 0); });
  return text;
}

nlohmann::ordered_json ToJson(const LocalizationIndex& text) {
  // The json library turns a braced list of pairs that each start with a string into an object,
  // not an array.
  return {{"text", text.text}, {"index", text.index}};
}

}  // namespace

TargetContainer ReadTargetContainer(const LevelJsonReader& in) {
  in.ExpectObject({"name", "localization", "collectAction", "setCount", "CanSwithSublevel", "defaultSprites", "prefabs"});
  TargetContainer target;
  target.name = ReadString(in.Child("name"));
  in.Optional("localization", [&](const LevelJsonReader& v) {
    // Null leaves the optional unset, just like a missing key. An empty object instead gives a
    // folder with empty texts, and the description getters then do ask the localization manager.
    if (v.IsNull()) return;
    v.ExpectObject({"description", "failed"});
    LocalizationIndexFolder folder;
    v.Optional("description", [&](const LevelJsonReader& t) { folder.description = ReadLocalizationIndex(t); });
    v.Optional("failed", [&](const LevelJsonReader& t) { folder.failed = ReadLocalizationIndex(t); });
    target.localization = folder;
  });
  in.Optional("collectAction", [&](const LevelJsonReader& v) { target.collectAction = ReadEnum<CollectingTypes>(v); });
  in.Optional("setCount", [&](const LevelJsonReader& v) { target.setCount = ReadEnum<SetCount>(v); });
  in.Optional("CanSwithSublevel", [&](const LevelJsonReader& v) { target.CanSwithSublevel = ReadBool(v); });
  in.Optional("defaultSprites", [&](const LevelJsonReader& v) {
    // Null and an empty list stay distinct: the first leaves defaultSprites unset, the second sets
    // it to a list without entries, and ToJson writes them back as null and [].
    if (v.IsNull()) return;
    SprArrays arrays;
    ReadList(v, arrays, MAX_SPRITES, [](const LevelJsonReader& e) {
      e.ExpectObject({"sprites"});
      SprArray array;
      e.Optional("sprites", [&](const LevelJsonReader& s) { array.sprites = ReadSpriteList(s); });
      return array;
    });
    target.defaultSprites = std::move(arrays);
  });
  in.Optional("prefabs", [&](const LevelJsonReader& v) { ReadList(v, target.prefabs, MAX_SPRITES, ReadString); });
  return target;
}

nlohmann::ordered_json ToJson(const TargetContainer& target) {
  nlohmann::ordered_json j;
  j["name"] = target.name;
  j["collectAction"] = EnumJson(target.collectAction);
  j["setCount"] = EnumJson(target.setCount);
  j["CanSwithSublevel"] = target.CanSwithSublevel;
  j["prefabs"] = target.prefabs;
  if (target.localization) {
    j["localization"] = {{"description", ToJson(target.localization->description)},
                         {"failed", ToJson(target.localization->failed)}};
  } else {
    j["localization"] = nullptr;
  }
  if (target.defaultSprites) {
    // ordered_json keeps its members in a vector, so this reference holds only as long as no
    // further key is added to j.
    auto& arrays = j["defaultSprites"] = nlohmann::ordered_json::array();
    for (const auto& array : *target.defaultSprites) arrays.push_back({{"sprites", ToJson(array.sprites)}});
  } else {
    j["defaultSprites"] = nullptr;
  }
  return j;
}

// Without localization the manager is not asked; otherwise it gets the table index together with
// the stored default text.
std::string TargetContainer::GetDescription() const {
  return localization ? LocalizationManagerM3::GetText(localization->description.index, localization->description.text)
                      : std::string();
}

std::string TargetContainer::GetFailedDescription() const {
  return localization ? LocalizationManagerM3::GetText(localization->failed.index, localization->failed.text)
                      : std::string();
}
