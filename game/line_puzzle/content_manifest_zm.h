#pragma once
// The puzzle's bundles of packs of levels, read from its manifest "content.json" under its
// content root in assets/. Level paths are relative to that root; a path that would leave
// it, and a level file that does not hold a playable level or repeats an id, are skipped
// with an error logged.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/line_puzzle/level_data_zm.h"

namespace game {

inline constexpr const char* LINE_PUZZLE_CONTENT_ROOT = "line_puzzle";

using BundleListZM = std::vector<std::shared_ptr<BundleInfoZM>>;
using LevelFileReaderZM = std::function<std::optional<std::string>(const std::string& relativePath)>;

// Relative, and without a step up or a root of its own.
bool StaysInContentRoot(const std::string& relativePath);

BundleListZM ReadLinePuzzleManifest(const std::string& manifestText, const LevelFileReaderZM& readFile);
// From the assets; empty, with an error logged, when the manifest is missing or unreadable.
BundleListZM LoadLinePuzzleContent();

}  // namespace game
