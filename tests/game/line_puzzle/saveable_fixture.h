/*
 * Gives the save tests a private temp directory and a small section to store in it. The folder is
 * emptied when SaveFolder is built, and every runtime made with its Options() points there, so one
 * test can run several runtimes in turn over the same save.json and edit or read the text between
 * them. FakeGameSection registers and loads when it wakes, and hands itself to Keep when
 * destroyed.
 */
#pragma once
// A save folder that outlives runtimes, and a stand-in for the game's section of the file.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/framework/save_manager_zm.h"

namespace game {

// The "game" section as the game manager writes it, registered in its creation step.
class FakeGameSection : public engine::Behaviour, public ISaveableZM {
 public:
  int hints = 5;
  std::string SaveId() const override { return "game"; }
  nlohmann::json Save() override { return {{"hint_amount", hints}}; }
  void Awake() override {
    // Without a manager, or without a stored object section, hints keeps its 5; an object that
    // lacks hint_amount gives 0 instead.
    if (SaveManagerZM* saves = SaveManagerZM::Instance()) {
      saves->Register(this);
      if (auto section = saves->LoadSave(*this); section && section->is_object())
        hints = section->value("hint_amount", 0);
    }
  }
  void OnDestroy() override {
    if (SaveManagerZM::Exists()) SaveManagerZM::Instance()->Keep(*this);
  }
};

class SaveFolder {
 protected:
  SaveFolder() {
    // Needs a running test, since current_test_info() is null outside one. Seed and test name make
    // up the folder name, and remove_all clears what an aborted run left there.
    folder = std::filesystem::temp_directory_path() /
             ("bimbly_zm_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(DataFolder());
  }
  // As a base class this is destroyed after the members of the derived test, so a runtime held
  // there is gone before its folder.
  ~SaveFolder() { std::filesystem::remove_all(folder); }

  engine::TestRuntime::Options Options() const {
    engine::TestRuntime::Options o;
    o.dataDir = folder;
    return o;
  }
  // Where a test runtime on this folder keeps its data.
  std::filesystem::path DataFolder() const { return folder / "data"; }
  std::filesystem::path SavePath() const { return DataFolder() / "save.json"; }
  void WriteSave(const std::string& text) const { std::ofstream(SavePath(), std::ios::binary) << text; }
  static std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Bad JSON gives a discarded value instead of an exception, and so does a missing file, which
  // reads as empty text.
  nlohmann::json ReadSave() const { return nlohmann::json::parse(ReadText(SavePath()), nullptr, false); }
  std::vector<std::filesystem::path> BrokenCopies() const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(DataFolder()))
      if (e.path().filename().string().rfind("save.json.broken", 0) == 0) out.push_back(e.path());
    return out;
  }

  std::filesystem::path folder;
};

}  // namespace game
