// The popups by name: what closing each one and its main button do in each board state,
// the gem gates of the continue offers, the shops and the boosts, and the continue with
// and without time bombs.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/gui_utils_m3.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

using Events = AnimationEventManagerM3;

// A board world with the popups, and the game's scene name known so reloads can happen.
class MenusWorld : public FlowWorld {
 public:
  MenusWorld() {
    // The loader builds nothing: a reload leaves a bare scene that can be found by its name, which
    // is enough to prove that it was asked for.
    engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", [](engine::Scene&) {});
    engine::GameObject::Create("GUIUtils")->AddComponent<GUIUtilsM3>();
  }
  // The name must be that of an existing popup, since Open and Showing use the result without a
  // null check. Hidden popups are found too, which Open relies on.
  engine::GameObject* Popup(const std::string& name) { return engine::GameObject::Find("CanvasGlobal")->FindChild(name); }
  Events& Open(const std::string& name) {
    engine::GameObject* popup = Popup(name);
    popup->SetActive(true);
    return *popup->GetComponent<Events>();
  }
  // Reads the popup's own switch, whatever the state of its parents.
  bool Showing(const std::string& name) { return Popup(name)->activeSelf(); }
};

// A popup's close (false) or its main button (true), pressed in a board state.
struct PopupCase {
  const char* popup;
  bool play;
  GameStateM3 before;
  GameStateM3 after;
  bool stillShown;
};

const PopupCase PRESSES[] = {
    {"MenuFailed", false, GameStateM3::GameOver, GameStateM3::Map, false},
    // The game's scene is not the active one next to the hub: a paused board is let go anyway.
    {"MenuPause", false, GameStateM3::Pause, GameStateM3::WaitAfterClose, false},
    {"MenuPause", false, GameStateM3::Playing, GameStateM3::Playing, false},
    {"GemsShop", false, GameStateM3::Playing, GameStateM3::Playing, false},
    {"Reward", false, GameStateM3::Map, GameStateM3::Map, false},
    // The settings on the map leave for the hub, which is not there: nothing but the close.
    {"Settings", false, GameStateM3::Map, GameStateM3::Map, false},
    {"Settings", false, GameStateM3::Playing, GameStateM3::Map, false},
    {"MenuFailed", true, GameStateM3::GameOver, GameStateM3::Map, true},
    {"MenuPause", true, GameStateM3::Pause, GameStateM3::Playing, false},
};

class PopupPressTest : public testing::TestWithParam<PopupCase> {};

// No frame runs between the press and the checks, so each row describes what the call itself does,
// before any timed part of opening or closing.
TEST_P(PopupPressTest, StateAfterAndPopupShown) {
  const PopupCase& c = GetParam();
  MenusWorld world;
  Events& popup = world.Open(c.popup);
  // Set after the popup is opened, so that the press meets exactly this state whatever the opening
  // did to it at once.
  world.manager->SetGameStatus(c.before);
  if (c.play)
    popup.Play();
  else
    popup.CloseMenu();
  EXPECT_EQ(world.manager->gameStatus(), c.after);
  EXPECT_EQ(world.Showing(c.popup), c.stillShown);
}

// Popup, button and state together make the test's name. The state is needed to keep it unique:
// MenuPause is closed in two rows that differ in nothing else.
INSTANTIATE_TEST_SUITE_P(Menus, PopupPressTest, testing::ValuesIn(PRESSES), [](const auto& info) {
  const PopupCase& c = info.param;
  return std::string(c.popup) + (c.play ? "PlayFrom" : "CloseFrom") + std::string(GameStateName(c.before));
});

TEST(MenusTest, ClosingTheCompletePopupStoresTheNextLevelAndReloadsTheGame) {
  MenusWorld world;
  // Level 4 has been won, so 5 is stored for the next load to open. The loaded scene is looked for
  // two frames later, while the stored values must be there right after the close.
  world.manager->currentLevel = 4;
  world.Open("MenuComplete").CloseMenu();
  EXPECT_EQ(engine::Prefs::GetInt("OpenLevel"), 5);
  EXPECT_TRUE(CrosssceneData::openNextLevel);
  world.rt.Step(2);
  EXPECT_NE(engine::SceneManager::GetSceneByName("M3_Game"), nullptr);
}

TEST(MenusTest, PlayOnThePreLevelPopupSpendsALifeOrOpensTheLifeShop) {
  MenusWorld world;
  InitScriptM3::lifes = 2;
  world.Open("MenuPlay").Play();
  EXPECT_EQ(InitScriptM3::lifes, 1);
  EXPECT_EQ(engine::Prefs::GetInt("Lifes"), 1);
  EXPECT_NE(world.manager->gameStatus(), GameStateM3::Map);
  EXPECT_FALSE(world.Showing("MenuPlay"));

  // The first Play took the board off the map, so it is put back there. With no lives left, the
  // second Play must then leave both the state and the count of 0 alone and open the shop instead.
  world.manager->SetGameStatus(GameStateM3::Map);
  InitScriptM3::lifes = 0;
  world.Open("MenuPlay").Play();
  EXPECT_EQ(InitScriptM3::lifes, 0);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Map);
  EXPECT_TRUE(world.Showing("LiveShop"));
}

TEST(MenusTest, ThePausePopupPausesOnceOpened) {
  MenusWorld world;
  world.manager->SetGameStatus(GameStateM3::Playing);
  world.Open("MenuPause");
  // The pause comes with the end of the opening animation, not with SetActive; the extra 0.1 s
  // carries the clock past that end.
  world.rt.Advance(Events::OPEN_SECONDS + 0.1);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Pause);
}

// Gems held → gems after, the state after, the gem shop shown.
struct GateCase {
  int gems;
  int gemsAfter;
  bool shop;
};

TEST(MenusTest, TheGemGatesOfEveryPurchase) {
  // The price is 12 in all four purchases, so 11 is one gem short and 12 leaves exactly 0. A
  // refused purchase must keep the gems and show the gem shop. Each block builds its own world, so
  // that no popup or board state carries over from the purchase before; the gems are set after the
  // world is built.
  for (const GateCase& c : {GateCase{11, 11, true}, GateCase{12, 0, false}}) {
    SCOPED_TRACE(c.gems);
    {
      MenusWorld world;
      InitScriptM3::Gems = c.gems;
      world.manager->SetGameStatus(GameStateM3::PreFailed);
      world.Open("MenuPreGameOver").Play();
      EXPECT_EQ(InitScriptM3::Gems, c.gemsAfter);
      EXPECT_EQ(world.Showing("GemsShop"), c.shop);
      EXPECT_EQ(world.manager->gameStatus(), c.shop ? GameStateM3::PreFailed : GameStateM3::WaitAfterClose);
    }
    {
      MenusWorld world;
      world.StartPlaying(1);
      world.RunOut(2);
      world.rt.Advance(3.1);
      ASSERT_TRUE(world.Showing("PreFailed"));
      InitScriptM3::Gems = c.gems;
      // Taken before the purchase, because the extra moves are added to whatever limit the board
      // has at this point.
      const int limit = world.manager->levelData->limit;
      engine::GameObject* buy = world.Popup("PreFailed")->FindChild("Banner/Buttons/Buy");
      world.Popup("PreFailed")->GetComponent<Events>()->BuyFailed(buy);
      EXPECT_EQ(InitScriptM3::Gems, c.gemsAfter);
      EXPECT_EQ(world.Showing("GemsShop"), c.shop);
      // A paid purchase disables its button, so it can't be pressed again while the banner closes;
      // a refused one leaves it usable for another try.
      EXPECT_EQ(buy->GetComponent<engine::Button>()->interactable, c.shop);
      // The gems go at once, but the board resumes and gets its moves when the banner has played
      // out, hence the wait between the two groups of checks.
      world.rt.Advance(Events::OPEN_SECONDS + 0.1);
      EXPECT_EQ(world.manager->gameStatus(), c.shop ? GameStateM3::PreFailed : GameStateM3::Playing);
      EXPECT_EQ(world.manager->levelData->limit, c.shop ? limit : limit + world.manager->ExtraFailedMoves);
    }
    {
      MenusWorld world;
      InitScriptM3::Gems = c.gems;
      InitScriptM3::lifes = 1;
      Events& shop = world.Open("LiveShop");
      engine::GameObject* refill = world.Popup("LiveShop")->FindChild("Image/Buttons/BuyLife");
      shop.BuyLife(refill);
      EXPECT_EQ(InitScriptM3::Gems, c.gemsAfter);
      EXPECT_EQ(InitScriptM3::lifes, c.shop ? 1 : 5);
      EXPECT_EQ(world.Showing("GemsShop"), c.shop);
    }
    {
      MenusWorld world;
      InitScriptM3::Gems = c.gems;
      int armed = 0;
      // Twelve gems buy three bombs. The callback has to run once when the purchase goes through
      // and not at all when it is refused.
      world.Open("BoostShop").BuyBoost(BoostType::Bomb, 12, 3, [&armed] { ++armed; });
      EXPECT_EQ(InitScriptM3::Gems, c.gemsAfter);
      EXPECT_EQ(engine::Prefs::GetInt("Bomb"), c.shop ? 0 : 3);
      EXPECT_EQ(armed, c.shop ? 0 : 1);
    }
  }
}

TEST(MenusTest, TheContinueWithAndWithoutBombs) {
  for (bool bombs : {false, true}) {
    SCOPED_TRACE(bombs);
    MenusWorld world;
    world.StartPlaying(1);
    ItemM3* item = nullptr;
    if (bombs) {
      engine::GameObject* object = engine::GameObject::Create("Bomb");
      auto* bomb = object->AddComponent<ItemTimeBomb>();
      bomb->timer = 0;
      item = bomb;
      // Together with the timer at 0 this is a bomb whose destruction has begun. Starting from
      // true makes the later check meaningful: the flag can be false there only if continuing
      // reset it.
      item->destroycoroutineStarted = true;
    }
    world.RunOut(2);
    world.rt.Advance(3.1);
    ASSERT_TRUE(world.Showing("PreFailed"));
    const int limit = world.manager->levelData->limit;
    auto* offer = world.Popup("PreFailed")->GetComponent<PreFailedM3>();
    offer->Continue();
    // The second call stands for a repeated press while the banner is still closing; the limit
    // below must grow by ExtraFailedMoves once, not twice.
    offer->Continue();
    EXPECT_EQ(world.manager->gameStatus(), GameStateM3::PreFailed) << "the banner plays out first";
    world.rt.Advance(Events::OPEN_SECONDS + 0.1);
    EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Playing);
    EXPECT_EQ(world.manager->levelData->limit, limit + world.manager->ExtraFailedMoves) << "once per opening";
    if (bombs) {
      EXPECT_EQ(item->GetComponent<ItemTimeBomb>()->timer, PreFailedM3::BOMB_EXTRA_TURNS);
      EXPECT_FALSE(item->destroycoroutineStarted) << "the bomb refreshed itself";
    }
  }
}

TEST(MenusTest, GivingUpEndsTheLevelOnceTheBannerHasClosed) {
  MenusWorld world;
  world.StartPlaying(1);
  world.RunOut(2);
  world.rt.Advance(3.1);
  world.Popup("PreFailed")->GetComponent<Events>()->GiveUp();
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::PreFailed);
  // Giving up is delayed like continuing: the state stays PreFailed until the banner is gone, and
  // GameOver then brings up MenuFailed.
  world.rt.Advance(Events::OPEN_SECONDS + 0.1);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::GameOver);
  EXPECT_TRUE(world.Showing("MenuFailed"));
}

TEST(MenusTest, TheContinueVideoLeavesTheOfferOpenUntilItIsAnswered) {
  MenusWorld world;
  world.StartPlaying(1);
  world.RunOut(2);
  world.rt.Advance(3.1);
  // The offer has to stay up because the video's reward continues an open offer. The gem shop has
  // no such need and closes as soon as its video is asked for.
  world.Popup("PreFailed")->GetComponent<Events>()->ShowAds();
  EXPECT_TRUE(world.Showing("PreFailed"));
  world.Open("GemsShop").ShowAds();
  EXPECT_FALSE(world.Showing("GemsShop"));
}

TEST(MenusTest, TheCompletePopupCountsTheScoreAndLightsTheStarsWon) {
  MenusWorld world;
  LevelManagerM3::Score = 1250;
  world.manager->stars = 2;
  world.Open("MenuComplete");
  engine::GameObject* image = world.Popup("MenuComplete")->FindChild("Image");
  auto* score = image->FindChild("Score")->GetComponent<engine::Text>();
  world.rt.Advance(Events::OPEN_SECONDS);
  std::vector<std::string> shown;
  // Samples six frames and records a text only when it differs from the last one, so the check is
  // on the order of values and not on how long each stays. The score climbs by 500 and the last
  // step is cut to the total: 1250 is shown after 1000, not 1500.
  for (int i = 0; i < 6; ++i) {
    if (shown.empty() || shown.back() != score->text) shown.push_back(score->text);
    world.rt.Step();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "500", "1000", "1250"}));
  EXPECT_TRUE(image->FindChild("Star1")->activeSelf());
  EXPECT_FALSE(image->FindChild("Star2")->activeSelf());
  // The first star is lit once the count is done and the second STAR_SECONDS later. The further
  // second below gives a third star time to appear, which it must not with two stars won.
  world.rt.Advance(Events::STAR_SECONDS);
  EXPECT_TRUE(image->FindChild("Star2")->activeSelf());
  world.rt.Advance(1);
  EXPECT_FALSE(image->FindChild("Star3")->activeSelf());
}

TEST(MenusTest, AnInPlayBoostTappedWhileInputIsBlockedIsNotTicked) {
  MenusWorld world;
  world.StartPlaying(1);
  // Bombs are in stock, so the refusal below can't come from an empty supply. The same call on the
  // same icon succeeds once the block is lifted, which leaves dragBlocked as the one cause.
  engine::Prefs::SetInt("Bomb", 2);
  auto* icon = engine::GameObject::Create("Boost")->AddComponent<BoostIconM3>();
  icon->type = BoostType::Bomb;
  world.manager->dragBlocked = true;
  icon->ActivateBoost();
  EXPECT_FALSE(icon->checkOn);
  EXPECT_NE(world.manager->ActivatedBoost(), icon);
  world.manager->dragBlocked = false;
  icon->ActivateBoost();
  EXPECT_EQ(world.manager->ActivatedBoost(), icon);
}

}  // namespace
