#include "soak.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; its header is not installed with g++.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "app/scene_table.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/shared/game_scenes.h"
#include "game/shared/main_prefs.h"

namespace game::testing {
namespace {

using engine::GameObject;

// How the games and dialogs are left, by the names their controls share: a confirmation
// and the ad's close first, then the scenes' ways home (match-3 leaves a level for its map
// and its map for the hub through its settings), then any "…_X" or "…_Close" close of a
// window or dialog.
const char* const WAYS_HOME[] = {"Button_Go_Home_OK", "Button_Ad_Close", "Button_Close_Game", "Button_Go_Home",
                                 "Leave", "Map", "SettingsButton"};

bool EndsWith(const std::string& name, const std::string& end) {
  return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

bool IsClose(const std::string& name) {
  return name == "X" || EndsWith(name, "_X") || EndsWith(name, "_Close") || name.rfind("Button_Close_", 0) == 0;
}

bool IsUnder(const GameObject* object, const std::string& ancestor) {
  for (const engine::Transform* t = object->transform(); t; t = t->parent())
    if (t->gameObject()->name == ancestor) return true;
  return false;
}

// The in-hub game window ("Game_…") an object is in; empty when none.
std::string WindowOf(const GameObject* object) {
  for (const engine::Transform* t = object->transform(); t; t = t->parent())
    if (t->gameObject()->name.rfind("Game_", 0) == 0) return t->gameObject()->name;
  return "";
}

// Error lines a child's play may cause and the game handles.
bool Expected(const std::string& line) {
  static const char* const known[] = {
      "The game isn't called from main scene!",
  };
  return std::any_of(std::begin(known), std::end(known),
                     [&](const char* k) { return line.find(k) != std::string::npos; });
}

}  // namespace

long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<long>(mallinfo2().uordblks);
#endif
}

Soak::Soak(SoakOptions options) : options_(options), random_(options.seed) {
  data_ = std::filesystem::temp_directory_path() /
          ("bimbly-soak-" + std::to_string(::getpid()) + "-" + std::to_string(options.seed));
  std::error_code ec;
  std::filesystem::remove_all(data_, ec);
  app::RegisterScenes();
}

Soak::~Soak() {
  rt_.reset();
  std::error_code ec;
  std::filesystem::remove_all(data_, ec);
}

void Soak::StartHub() {
  if (rt_) frames_ += rt_->runtime().clock().frameCount;
  for (auto& [game, v] : visits_) {
    v.objects.clear();
    v.heap.clear();
  }
  player_.reset();
  rt_.reset();
  engine::TestRuntime::Options o;
  o.dataDir = data_;
  o.seed = options_.seed + static_cast<unsigned>(restarts_);
  rt_ = std::make_unique<engine::TestRuntime>(o);
  player_ = std::make_unique<app::RandomPlayer>(rt_->runtime(), random_, [this] { rt_->Step(); });
  logs_seen_ = 0;
  window_.clear();
  rt_->LoadScene(GameScenes::SCENE_MAIN);
  Step(120);
  CloseHubDialogs();
}

void Soak::Run() {
  StartHub();
  const std::vector<std::string> games = GameButtons();
  if (games.empty()) {
    Fault("the games dialog shows no games");
    return;
  }
  // At least two rounds, so that every game is measured after a second visit.
  const long perVisit = std::max(300L, options_.frames / static_cast<long>(games.size() * 2));
  auto played = [this] { return frames_ + rt_->runtime().clock().frameCount; };
  while (played() < options_.frames && faults_.size() < 20) {
    for (const std::string& game : games) {
      if (played() >= options_.frames || faults_.size() >= 20) break;
      if (!OpenGame(game)) continue;
      Play(game, perVisit);
      if (!Leave(game)) continue;
      Measure(game);
    }
  }
  frames_ = played();
  rt_->Step();
  Check("at the end");
}

// Games open over the hub, which is switched off meanwhile: a scene game is a second
// scene, an in-hub game a window.
bool Soak::InHub() const {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene || scene->buildIndex() != GameScenes::SCENE_MAIN || engine::SceneManager::sceneCount() != 1) return false;
  if (!rt_->Find(MainPrefs::CLASS_OBJECT) || !rt_->Find(MainPrefs::BUTTON_GAMES)) return false;
  return window_.empty() || !rt_->Find(window_);
}

std::vector<std::string> Soak::GameButtons() {
  std::vector<std::string> names;
  if (!rt_->Click(MainPrefs::BUTTON_GAMES)) return names;
  Step(30);
  for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
    const std::string& name = b->gameObject()->name;
    if (IsUnder(b->gameObject(), "Form_Games") && !IsClose(name)) names.push_back(name);
  }
  CloseHubDialogs();
  return names;
}

bool Soak::OpenGame(const std::string& button) {
  CloseHubDialogs();
  if (!rt_->Click(MainPrefs::BUTTON_GAMES)) {
    std::string why;
    for (const auto& l : rt_->logs())
      if (l.text.rfind("Click:", 0) == 0) why = l.text;
    Fault("the games button cannot be tapped in the hub: " + why);
    StartHub();
    return false;
  }
  Step(30);
  std::set<int> shown;
  for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) shown.insert(b->GetInstanceID());
  if (!rt_->Click(button)) return false;
  for (int i = 0; i < options_.leaveFrames; ++i) {
    Step();
    if (engine::SceneManager::sceneCount() > 1) {
      window_.clear();
      visits_[button].visits++;
      return true;
    }
    // An in-hub game: a "Game_…" window came up.
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
      if (shown.count(b->GetInstanceID())) continue;
      std::string window = WindowOf(b->gameObject());
      if (!window.empty()) {
        window_ = window;
        visits_[button].visits++;
        return true;
      }
    }
  }
  // Refused (a sleeping baby, no diaper, the bonus room's hour): the hub says why.
  CloseHubDialogs();
  return false;
}

void Soak::Play(const std::string& button, long frames) {
  const long end = rt_->runtime().clock().frameCount + frames;
  long nextCheck = 0;
  while (rt_->runtime().clock().frameCount < end) {
    RandomAction();
    if (rt_->runtime().clock().frameCount >= nextCheck) {
      Check("playing " + button);
      nextCheck = rt_->runtime().clock().frameCount + 30;
    }
    if (faults_.size() >= 20) return;
    // A tap found the way home, or the game ended by itself.
    if (InHub()) return;
  }
}

bool Soak::Leave(const std::string& button) {
  for (int frame = 0; frame < options_.leaveFrames; frame += 20) {
    if (InHub()) {
      Step(30);
      CloseHubDialogs();
      return true;
    }
    std::vector<engine::Button*> ways;
    const std::vector<engine::Button*> buttons = engine::FindObjectsOfType<engine::Button>();
    for (const char* name : WAYS_HOME)
      for (engine::Button* b : buttons)
        if (b->IsInteractable() && b->gameObject()->name == name) ways.push_back(b);
    for (engine::Button* b : buttons)
      if (b->IsInteractable() && IsClose(b->gameObject()->name)) ways.push_back(b);
    // The first way that answers, but not the same one forever if it leads nowhere; the
    // back key's turns do not count, so every way gets its turn.
    const int attempt = frame / 20;
    const std::size_t tap = static_cast<std::size_t>(attempt - attempt / 4);
    engine::Button* way = ways.empty() ? nullptr : ways[tap < 3 ? 0 : tap % ways.size()];
    // With no way out in sight a child plays on (a match-3 level ends when its moves do).
    // A way behind a popup takes no tap, so every fourth try is the back key instead.
    if (!way) {
      RandomAction();
    } else if (attempt % 4 == 3 || !rt_->ClickObject(way->gameObject())) {
      rt_->PressKey(engine::KeyCode::Escape);
    }
    Step(20);
    if (rt_->runtime().quitRequested()) {
      StartHub();
      ++restarts_;
      return false;
    }
  }
  if (InHub()) return true;
  // What the player could still press, to tell a game without a way out from one whose
  // way out does nothing.
  std::string pressable;
  for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
    if (b->IsInteractable()) pressable += (pressable.empty() ? "" : ", ") + b->gameObject()->name;
  Fault("soft-lock: " + button + " did not bring the hub back within " + std::to_string(options_.leaveFrames) +
        " frames of pressing its way out; pressable: " + (pressable.empty() ? "nothing" : pressable));
  StartHub();
  ++restarts_;
  return false;
}

void Soak::CloseHubDialogs() {
  for (int round = 0; round < 6; ++round) {
    engine::Button* close = nullptr;
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
      if (!close && b->IsInteractable() && IsClose(b->gameObject()->name) && WindowOf(b->gameObject()).empty())
        close = b;
    if (!close) return;
    rt_->ClickObject(close->gameObject());
    Step(30);
  }
}

void Soak::RandomAction() {
  player_->Act();
  if (rt_->runtime().quitRequested()) {
    StartHub();
    ++restarts_;
  }
}

void Soak::Step(int frames) { rt_->Step(frames); }

void Soak::Check(const std::string& where) {
  const auto& logs = rt_->logs();
  for (std::size_t i = logs_seen_; i < logs.size(); ++i)
    if (logs[i].level == engine::LogLevel::Error && !Expected(logs[i].text))
      Fault("error logged " + where + ": " + logs[i].text);
  logs_seen_ = logs.size();
  if (logs.size() > 2000) {
    rt_->ClearLogs();
    logs_seen_ = 0;
  }
  GameObject* object = rt_->Find(MainPrefs::CLASS_OBJECT);
  Main* main = object ? object->GetComponent<Main>() : nullptr;
  CharacterValues* v = main ? main->m_CharacterValues.get() : nullptr;
  if (!v) return;
  const std::pair<const char*, int> needs[] = {{"food", v->EatPercent},     {"cleanliness", v->BathroomPercent},
                                               {"diaper", v->DiaperPercent}, {"fun", v->FunPercent},
                                               {"sleep", v->SleepPercent}};
  for (const auto& [name, value] : needs)
    if (value < 0 || value > CharacterValues::MAX_PERCENT)
      Fault(std::string("the baby's ") + name + " is " + std::to_string(value) + " " + where);
  const std::pair<const char*, int> counts[] = {
      {"coins", v->Coins}, {"milk", v->MilkCount}, {"diapers", v->DiaperCount}};
  for (const auto& [name, value] : counts)
    if (value < 0) Fault(std::string(name) + " went negative (" + std::to_string(value) + ") " + where);
}

void Soak::Fault(const std::string& what) {
  const long frame = frames_ + (rt_ ? rt_->runtime().clock().frameCount : 0);
  faults_.push_back(what + " (seed " + std::to_string(options_.seed) + ", frame " + std::to_string(frame) + ")");
}

void Soak::Measure(const std::string& button) {
  Step(60);
  // The test runtime's own records of what was logged and played grow up to a cap.
  rt_->ClearLogs();
  logs_seen_ = 0;
  engine::AudioSystem::Current().ClearPlays();
  SoakVisit& v = visits_[button];
  v.objects.push_back(engine::Object::liveCount());
  v.heap.push_back(HeapInUse());
}

int SoakVisit::Growths(const std::vector<long>& counts, long slack) const {
  int growths = 0;
  for (std::size_t i = 1; i < counts.size(); ++i) growths += counts[i] > counts[i - 1] + slack;
  return growths;
}

}  // namespace game::testing
