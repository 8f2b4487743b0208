// The puzzle's save file: the first run, the round trip of the sound switches, damaged
// files kept aside, and a saveable that goes away before the final write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/framework/save_manager_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"
#include "tests/game/line_puzzle/saveable_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Checks how the sound switches and the game's section travel through the save file. Open creates
// the save manager and two saveables on a fresh runtime; Leave destroys them, which is also the
// final write. Tests either run these in turn to see values return, or put a prepared file in
// place first and look at what the managers make of it. A pause writes as well, without ending the
// session.
class SaveFileTest : public ::testing::Test, public SaveFolder {
 protected:
  // The two managers and the game's section, created in the scene's order.
  void Open() {
    // The new runtime is built before the assignment lets the old one go, so a second Open needs a
    // Leave first, or two would be alive at once.
    rt = std::make_unique<engine::TestRuntime>(Options());
    engine::GameObject::Create("SaveManagerZM")->AddComponent<SaveManagerZM>();
    sounds = engine::GameObject::Create("SoundManagerZM")->AddComponent<SoundManagerZM>();
    engine::GameObject::Create("GameManagerZM")->AddComponent<FakeGameSection>();
    rt->Step();
  }
  // Leaving the puzzle: the scene's objects go, the runtime with them.
  void Leave() { rt.reset(); }

  std::unique_ptr<engine::TestRuntime> rt;
  SoundManagerZM* sounds = nullptr;
};

TEST_F(SaveFileTest, FirstRunStartsWithSoundsOnAndLeavingWritesBothSections) {
  Open();
  EXPECT_TRUE(sounds->IsMusicOn);
  EXPECT_TRUE(sounds->IsSoundEffectsOn);
  EXPECT_TRUE(rt->LogContains("Save file path: " + SavePath().string()));
  EXPECT_FALSE(fs::exists(SavePath())) << "nothing is written while playing";
  Leave();
  const nlohmann::json saved = ReadSave();
  EXPECT_EQ(saved["sound_manager"], (nlohmann::json{{"is_music_on", true}, {"is_sound_effects_on", true}}));
  EXPECT_EQ(saved["game"]["hint_amount"], 5);
}

TEST_F(SaveFileTest, SwitchesComeBackAsTheyWereLeftAndAPauseWrites) {
  Open();
  sounds->SetSoundTypeOnOff(SoundManagerZM::SoundType::SoundEffect, false);
  // The file is read before Leave, so the value in it can only come from the pause.
  rt->runtime().SetApplicationPause(true);
  EXPECT_EQ(ReadSave()["sound_manager"]["is_sound_effects_on"], false);
  Leave();
  Open();
  EXPECT_TRUE(sounds->IsMusicOn);
  EXPECT_FALSE(sounds->IsSoundEffectsOn);
}

TEST_F(SaveFileTest, SectionReadingRules) {
  struct Case {
    const char* file;
    bool music, effects;
  };
  // A missing section keeps the defaults, both on, while a section that is present as an object is
  // taken at its word and a missing key counts as off. An array is no section at all and falls
  // back to the defaults.
  const Case cases[] = {
      {R"({"sound_manager":{}})", false, false},  // present, keys missing: both off
      {R"({"sound_manager":{"is_music_on":true}})", true, false},
      {R"({"sound_manager":[true]})", true, true},  // not an object: as missing
      {R"({"game":{}})", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteSave(c.file);
    Open();
    EXPECT_EQ(sounds->IsMusicOn, c.music);
    EXPECT_EQ(sounds->IsSoundEffectsOn, c.effects);
    // The file as a whole is a valid object in each case, so it is not put aside even when a
    // section has the wrong shape.
    EXPECT_TRUE(BrokenCopies().empty());
    Leave();
  }
}

TEST_F(SaveFileTest, AnUnreadableFileIsKeptAsideAndTheNextWriteIsWhole) {
  // Music is off here, unlike the default, so reading it as on below shows that nothing was taken
  // from the damaged half.
  const std::string good =
      R"({"game":{"hint_amount":9},"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})";
  // Cut off in the middle, not JSON at all, and valid JSON whose top level is not an object.
  const std::string files[] = {good.substr(0, good.size() / 2), "\x01garbage\xff", "[1,2,3]"};
  for (const std::string& text : files) {
    SCOPED_TRACE(text);
    // Clears the copy from the round before, so that exactly one is expected each time.
    for (const fs::path& p : BrokenCopies()) fs::remove(p);
    WriteSave(text);
    Open();
    EXPECT_TRUE(sounds->IsMusicOn) << "defaults";
    EXPECT_TRUE(rt->LogContains("kept as")) << "an error names the kept copy";
    ASSERT_EQ(BrokenCopies().size(), 1u);
    EXPECT_EQ(ReadText(BrokenCopies()[0]), text) << "the bad file is kept as it was";
    rt->runtime().SetApplicationPause(true);
    EXPECT_TRUE(ReadSave().is_object()) << "rewritten whole at the next pause";
    Leave();
  }
}

TEST_F(SaveFileTest, ASaveableGoneBeforeTheFinalWriteKeepsItsSection) {
  Open();
  // Off differs from the default, so finding it in the file proves that the section was kept and
  // not filled in anew.
  sounds->SetSoundTypeOnOff(SoundManagerZM::SoundType::Music, false);
  // The sound manager is gone by the time of the final write, so its section has to be taken over
  // before that. The sounds pointer must not be used after this line.
  engine::DestroyImmediate(sounds->gameObject());  // the scene tears it down first
  Leave();
  EXPECT_EQ(ReadSave()["sound_manager"]["is_music_on"], false);
}

}  // namespace
}  // namespace game
