/*
 * Turns the manifest's JSON text into shared bundle records in file order, going through bundles,
 * then their packs, then each pack's level paths. One function fetches texts from the assets; the
 * other parses and takes its file reader as a parameter, so it works on text from any source. Bad
 * input costs the level, pack or bundle it sits in and the rest is still read. A pack left without
 * levels and a bundle left without packs are dropped, so callers never get an empty one.
 */
#include "game/line_puzzle/content_manifest_zm.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

using nlohmann::json;

// A missing key or a value of another type gives an empty string, where a direct get would throw
// on the wrong type.
std::string StringOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Only whole numbers count: 5 is read as 5, while 5.0 and "5" give 0.
int IntOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

bool StaysInContentRoot(const std::string& relativePath) {
  const std::filesystem::path path(relativePath);
  // The root name and root directory are tested apart from is_absolute because a Windows path such
  // as "C:a" or "\a" has one of them without being absolute.
  if (relativePath.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Whole path parts are compared, so "a..b/1.json" passes, while "a/../b.json" is refused even
  // though it would end up inside the root.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

BundleListZM ReadLinePuzzleManifest(const std::string& manifestText, const LevelFileReaderZM& readFile) {
  BundleListZM bundles;
  // The last argument turns exceptions off: malformed text gives a discarded value, which is not
  // an object and so fails the check below.
  const json manifest = json::parse(manifestText, nullptr, false);
  auto list = manifest.is_object() ? manifest.find("bundles") : manifest.end();
  if (!manifest.is_object() || list == manifest.end() || !list->is_array()) {
    engine::Log::Error("[LinePuzzle] The content manifest has no list of bundles");
    return bundles;
  }
  // Declared outside the loops, so an id must be unique across all packs and bundles; the first
  // file to use it wins.
  std::unordered_set<std::string> ids;
  for (const json& bundleNode : *list) {
    if (!bundleNode.is_object()) continue;
    auto bundle = std::make_shared<BundleInfoZM>();
    bundle->bundleName = StringOf(bundleNode, "name");
    auto packs = bundleNode.find("packs");
    if (packs == bundleNode.end() || !packs->is_array()) continue;
    for (const json& packNode : *packs) {
      if (!packNode.is_object()) continue;
      auto pack = std::make_shared<PackInfoZM>();
      pack->packId = StringOf(packNode, "id");
      pack->packName = StringOf(packNode, "name");
      pack->packDescription = StringOf(packNode, "description");
      // Any value but 1, a missing or mistyped one included, leaves the pack unlocked by type
      // None.
      pack->unlockType = IntOf(packNode, "unlock_type") == 1 ? PackInfoZM::UnlockType::Stars : PackInfoZM::UnlockType::None;
      pack->unlockStarsAmount = IntOf(packNode, "unlock_stars");
      auto levels = packNode.find("levels");
      if (levels != packNode.end() && levels->is_array()) {
        for (const json& pathNode : *levels) {
          const std::string path = pathNode.is_string() ? pathNode.get<std::string>() : std::string();
          if (!StaysInContentRoot(path)) {
            engine::Log::Error("[LinePuzzle] Refused the level path '" + path + "': it leaves the content root");
            continue;
          }
          std::optional<std::string> text = readFile(path);
          if (!text) {
            engine::Log::Error("[LinePuzzle] Cannot read the level file '" + path + "'");
            continue;
          }
          // This object serves only to check the file; the pack stores the raw text.
          LevelDataZM level(*text, pack->packId, 0);
          if (level.Id().empty() || !level.IsPlayable()) {
            engine::Log::Error("[LinePuzzle] Skipped the level file '" + path + "': it does not hold a playable level");
            continue;
          }
          // The id is claimed after the playable check, so a rejected file does not block a later
          // one with the same id.
          if (!ids.insert(level.Id()).second) {
            engine::Log::Error("[LinePuzzle] Skipped the level file '" + path + "': its id '" + level.Id() +
                               "' is already used");
            continue;
          }
          pack->levelFiles.push_back(std::move(*text));
        }
      }
      if (pack->levelFiles.empty()) {
        engine::Log::Error("[LinePuzzle] Skipped the pack '" + pack->packId + "': it has no level");
        continue;
      }
      bundle->packInfos.push_back(std::move(pack));
    }
    if (!bundle->packInfos.empty()) bundles.push_back(std::move(bundle));
  }
  return bundles;
}

BundleListZM LoadLinePuzzleContent() {
  const std::string root = LINE_PUZZLE_CONTENT_ROOT;
  std::optional<std::string> manifest = engine::Resources::LoadText(root + "/content.json");
  if (!manifest) {
    engine::Log::Error("[LinePuzzle] The content manifest '" + root + "/content.json' is missing");
    return {};
  }
  // The reader holds the root by reference, which is enough because it is called only while this
  // call runs.
  return ReadLinePuzzleManifest(*manifest,
                                [&root](const std::string& path) { return engine::Resources::LoadText(root + "/" + path); });
}

}  // namespace game
