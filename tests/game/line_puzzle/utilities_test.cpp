// The framework's general helpers and its spare components, each as it is described.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/testing/test_runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/spare/coroutine_starter_zm.h"
#include "game/line_puzzle/framework/spare/invoke_on_main_thread_zm.h"
#include "game/line_puzzle/framework/spare/logger_zm.h"
#include "game/line_puzzle/framework/spare/object_spawner_zm.h"
#include "game/line_puzzle/framework/spare/open_link_button_zm.h"
#include "game/line_puzzle/framework/spare/progress_ring_zm.h"
#include "game/line_puzzle/framework/spare/singleton_scriptable_object_zm.h"
#include "game/line_puzzle/framework/spare/ui_line_zm.h"
#include "game/line_puzzle/framework/spare/worker_zm.h"
#include "game/line_puzzle/framework/utilities_zm.h"
#include "platform/services.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace U = UtilitiesZM;

// The helpers are pure functions here, so each is checked on literal input, with the odd inputs
// (zero, bytes outside ASCII, empty fields) beside the plain ones.
TEST(UtilitiesTest, NumbersAndText) {
  struct GcdCase {
    int a, b, gcd;
  };
  // The pair 0 and 7 pins a rule of this helper: a zero argument gives 1, not the 7 that the usual
  // definition of a common divisor would give.
  for (const GcdCase& c : {GcdCase{12, 18, 6}, GcdCase{0, 7, 1}, GcdCase{1, 9, 1}, GcdCase{7, 7, 7}, GcdCase{9, 4, 1}})
    EXPECT_EQ(U::GCD(c.a, c.b), c.gcd) << c.a << ", " << c.b;
  EXPECT_EQ(U::CharToLower('Q'), 'q');
  EXPECT_EQ(U::CharToLower('7'), '7');
  EXPECT_EQ(U::CharToLower('\xC4'), '\xC4') << "only ASCII capitals";
  EXPECT_EQ(U::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(U::CalculateMD5Hash("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // The literal is split before the b because a hex escape takes in as many hex digits as follow,
  // and b is one. The two UTF-8 bytes become a single '?', so the text is replaced per character,
  // not per byte.
  EXPECT_EQ(U::CalculateMD5Hash("a\xC3\xA4" "b"), U::CalculateMD5Hash("a?b")) << "a letter outside ASCII hashes as '?'";
  using Rows = std::vector<std::vector<std::string>>;
  // Two separators in a row keep an empty field between them, and rows may differ in length: the
  // first has three fields and the second has one.
  EXPECT_EQ(U::ParseCSVFile("a,,b\nc", ','), (Rows{{"a", "", "b"}, {"c"}}));
  // A positive angle in degrees turns counter-clockwise, so (1, 0) by 90 becomes (0, 1). The
  // comparison has a tolerance because the cosine of 90 degrees does not come out as exactly zero
  // in floating point.
  const engine::Vector2 turned = U::Rotate({1, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-5);
  EXPECT_NEAR(turned.y, 1, 1e-5);
  // The clock counts from the Unix epoch: 1.7e12 milliseconds falls in late 2023. A value in
  // seconds would be a thousand times smaller and fail here.
  EXPECT_GT(U::SystemTimeInMilliseconds(), 1.7e12);
}

TEST(UtilitiesTest, ListsCompareAsMultisetsAndFilterAndMap) {
  std::vector<int> a{1, 2, 2}, b{2, 1, 2};
  // CompareLists works on the caller's own lists and uses them up as it matches, so a caller that
  // still needs the contents must pass copies.
  EXPECT_TRUE(U::CompareLists(a, b));
  EXPECT_TRUE(a.empty() && b.empty()) << "matched elements are taken out";
  std::vector<int> shorter{1}, longer{1, 2};
  EXPECT_FALSE(U::CompareLists(shorter, longer));
  EXPECT_EQ(shorter.size() + longer.size(), 3u) << "different lengths change nothing";
  std::vector<int> c{1, 2}, d{1, 3};
  // Equal lengths with a differing element give false. What is left in the two lists afterwards is
  // not pinned, so callers should not count on it.
  EXPECT_FALSE(U::CompareLists(c, d));
  std::vector<int> numbers{1, 2, 3, 4};
  // The predicate names the elements to remove, not those to keep: 2 and 4 match and go, 1 and 3
  // stay, in their order.
  U::Filter(numbers, [](int n) { return n % 2 == 0; });
  EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
  EXPECT_EQ(U::Map(numbers, [](int n) { return std::to_string(n * 10); }), (std::vector<std::string>{"10", "30"}));
}

TEST(UtilitiesTest, FilesAreFoundInTheFolderBeforeItsSubfolders) {
  engine::TestRuntime rt;
  const fs::path root = rt.dataDir() / "search";
  fs::create_directories(root / "a" / "deep");
  fs::create_directories(root / "b");
  for (const fs::path& p :
       {root / "a" / "level.txt", root / "level.json", root / "a" / "deep" / "x.txt", root / "b" / "y.txt"})
    std::ofstream(p) << "x";
  // The name is given without its extension, so level.json and a/level.txt both fit. The one
  // directly in the root wins because a folder's own files are looked at before its subfolders.
  EXPECT_EQ(U::FindFile("level", root), root / "level.json");
  EXPECT_EQ(U::FindFile("x", root), root / "a" / "deep" / "x.txt");
  EXPECT_EQ(U::FindFile("none", root), std::nullopt);
  // Both files one level down come before the one two levels down. A depth-first walk would put
  // a/deep/x.txt second. The pattern leaves out level.json.
  EXPECT_EQ(U::GetFilesRecursively(root, "*.txt"),
            (std::vector<fs::path>{root / "a" / "level.txt", root / "b" / "y.txt", root / "a" / "deep" / "x.txt"}))
      << "breadth first";
  EXPECT_TRUE(U::GetFilesRecursively(root / "missing", "*").empty());
}

TEST(SpareComponentsTest, MainThreadQueueRunsCallsInOrderAndDefersThoseTheyAdd) {
  engine::TestRuntime rt;
  // The instance is made on the main thread before the worker starts, so the worker only has to
  // queue its calls.
  InvokeOnMainThreadZM::CreateInstance();
  std::vector<int> ran;
  std::thread worker([&] {
    // The lambda holds a reference to ran, but it runs during Step on the main thread, so the
    // vector needs no lock. The number i travels with the call as its argument.
    for (int i = 0; i < 3; ++i)
      InvokeOnMainThreadZM::Action([&](const std::any& a) { ran.push_back(std::any_cast<int>(a)); }, i);
  });
  // Joining first puts 0, 1 and 2 in the queue before the call that adds 9, which makes the
  // expected order certain.
  worker.join();
  // A call that queues itself again runs once per frame instead of holding the frame.
  std::function<void(const std::any&)> again = [&](const std::any&) {
    ran.push_back(9);
    InvokeOnMainThreadZM::Action(again, 0);
  };
  InvokeOnMainThreadZM::Action(again, 0);
  rt.Step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
  rt.Step();
  // The second frame runs only the call queued during the first, so the four entries become five.
  EXPECT_EQ(ran.size(), 5u);
}

class CountingWorker : public WorkerZM {
 public:
  // The thread calls this class's DoWork and uses rounds, so it must have ended before the derived
  // part is destroyed. A join in the base destructor would come too late for that.
  ~CountingWorker() override { Join(); }
  // Atomic because the worker thread raises it while the test's thread may read it.
  std::atomic<int> rounds{0};

 protected:
  void Begin() override {}
  void DoWork() override {
    // DoWork is called again and again until Stop. Stopping from within the third round lets no
    // fourth begin, which the test checks by the final count of 3.
    if (++rounds == 3) Stop();
  }
};

TEST(SpareComponentsTest, AWorkerEndsOnTheMainThreadAndItsObjectGoes) {
  engine::TestRuntime rt;
  int finished = 0;
  auto worker = std::make_shared<CountingWorker>();
  // The callback runs on the main thread during a frame, so finished can be a plain int although
  // the work happens on another thread.
  WorkerBehaviourZM::StartWorker(worker, [&](WorkerZM& w) {
    ++finished;
    EXPECT_TRUE(w.Stopped());
  });
  while (!worker->Stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(finished, 0) << "handed over on a frame of the main thread";
  rt.Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(worker->rounds, 3);
  EXPECT_EQ(rt.Find("worker"), nullptr);
}

// The pointer is kept in the routine's frame across the wait, so the counter it points to must
// outlive the routine.
engine::Routine Wait(int* steps) {
  co_await engine::NextFrame();
  ++*steps;
}

TEST(SpareComponentsTest, ARoutineStarterGoesWhenItsRoutineEnds) {
  engine::TestRuntime rt;
  int steps = 0;
  CoroutineStarterZM::StartCoroutine(Wait(&steps));
  ASSERT_NE(rt.Find("routine"), nullptr);
  // The starter's object exists while the routine waits. Two frames are enough for the routine to
  // resume, count its one step and end, and for the object to go.
  rt.Step(2);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(rt.Find("routine"), nullptr);
}

TEST(SpareComponentsTest, TheLoggerTagsLinesAndColoursWarningsOnItsLabel) {
  engine::TestRuntime rt;
  auto* logger = engine::GameObject::Create("Logger")->AddComponent<LoggerZM>();
  logger->logText = engine::GameObject::Create("Log")->AddComponent<engine::Text>();
  logger->enableTextColor = true;
  logger->warningColor = engine::Color::Rgb(255, 200, 0);
  LoggerZM::Log("Board", "ready");
  LoggerZM::LogWarning("Board", "slow");
  EXPECT_TRUE(rt.LogContains("[Board] ready"));
  // Each line is put after a newline, so the label starts with one. Only the warning gets a colour
  // tag: 255, 200, 0 is FF, C8, 00 in hex, followed by the full alpha FF.
  EXPECT_EQ(logger->logText->text, "\n[Board] ready\n<color=#FFC800FF>[Board] slow</color>");
  // A second logger is reported, but the first stays the instance, so lines keep going to the
  // label it holds.
  engine::GameObject::Create("Logger_2")->AddComponent<LoggerZM>();
  EXPECT_TRUE(rt.LogContains("[Logger] There is more than one Logger in the scene."));
  EXPECT_EQ(LoggerZM::Instance()->GetInstanceID(), logger->GetInstanceID());
}

TEST(SpareComponentsTest, AProgressRingTurnsItsHalvesInTurn) {
  engine::TestRuntime rt;
  auto* ring = engine::GameObject::Create("Ring")->AddComponent<ProgressRingZM>();
  auto* first = dynamic_cast<engine::RectTransform*>(engine::CreateUIObject("First", nullptr)->transform());
  auto* second = dynamic_cast<engine::RectTransform*>(engine::CreateUIObject("Second", nullptr)->transform());
  ring->firstHalf = first;
  ring->secondHalf = second;
  // Adding 360 before the remainder turns a negative angle into its positive equal, so -90 reads
  // as 270.
  auto degrees = [](engine::RectTransform* half) { return std::fmod(half->localEulerAngles().z + 360, 360); };
  ring->SetProgress(0.25f);
  // The figures fit a half that stands at 180 degrees when empty and at 0 when full. At 0.25 the
  // first has turned to 180 - 90 = 90 and the second has not begun. At 0.75 the first is done and
  // the second has turned by the 90 degrees beyond the middle.
  EXPECT_NEAR(degrees(first), 90, 1e-2);
  EXPECT_NEAR(degrees(second), 180, 1e-2);
  ring->SetProgress(0.75f);
  EXPECT_NEAR(degrees(first), 0, 1e-2);
  EXPECT_NEAR(degrees(second), 90, 1e-2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

struct PuzzleTuning {
  static constexpr const char* TYPE_NAME = "Scriptable/PuzzleTuningZM";
  int hints = 5;
};
// The JSON library finds this function by argument-dependent lookup, so it has to stand in the
// same namespace as the struct. A missing key gives the default of 5.
void from_json(const nlohmann::json& j, PuzzleTuning& t) { t.hints = j.value("hints", 5); }

TEST(SpareComponentsTest, ASharedDataAssetWithoutItsFileIsMadeInMemoryOnce) {
  engine::TestRuntime rt;
  PuzzleTuning& first = SingletonScriptableObjectZM<PuzzleTuning>::Instance();
  EXPECT_EQ(first.hints, 5);
  EXPECT_TRUE(rt.LogContains("Scriptable/PuzzleTuningZM.json"));
  // Instance returns a reference to the shared object, so this change must show in the next call.
  // A second object made from defaults would give 5 again.
  first.hints = 2;
  EXPECT_EQ(SingletonScriptableObjectZM<PuzzleTuning>::Instance().hints, 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(SpareComponentsTest, ALineKeepsOnePointOfEachRunAndRoundsItsOuterBends) {
  engine::TestRuntime rt;
  auto* line = engine::GameObject::Create("Line")->AddComponent<UILineZM>();
  line->thickness = 2;
  // A roundness of 4 gives each cap and bend four triangles, built from one centre and five edge
  // points, hence the 4s in the counts and the 6 in the vertex offset below.
  line->lineRoundness = 4;
  line->SetPoints({{0, 0}, {0, 0}, {10, 0}, {10, 0}, {20, 0}});
  EXPECT_EQ(line->LinePoints(), (std::vector<engine::Vector2>{{0, 0}, {10, 0}, {20, 0}}));
  EXPECT_EQ(line->Mesh().triangles.size() / 3, 4u + 2 + 2 + 4) << "two caps and two quads, no bend when straight";

  // LinePoints hands out the stored list itself. After editing it in place the caller has to call
  // LinePointsUpdated, whereas SetPoints is enough on its own.
  line->LinePoints() = {{0, 0}, {10, 0}, {10, 10}};  // a left turn at (10, 0)
  line->LinePointsUpdated();
  const UILineMeshZM& mesh = line->Mesh();
  EXPECT_EQ(mesh.triangles.size() / 3, 4u + 2 + 4 + 2 + 4);
  // The bend's fan sits on the outer (lower right) side of the corner, at the line's half width.
  const std::size_t bendCentre = 6 + 4 + 4;  // after the start cap (centre and 5 edge points) and both quads
  // The loop below relies on the vertex order, so the centre is asserted first: index 6 + 4 + 4 =
  // 14 has to be the corner, and 15 to 19 are its edge points.
  ASSERT_EQ(mesh.vertices[bendCentre].position, engine::Vector2(10, 0));
  for (int k = 1; k <= 5; ++k) {
    const engine::Vector2 edge = mesh.vertices[bendCentre + k].position - engine::Vector2(10, 0);
    EXPECT_NEAR(std::sqrt(edge.x * edge.x + edge.y * edge.y), 2, 1e-4);
    EXPECT_GE(edge.x, -1e-4);
    EXPECT_LE(edge.y, 1e-4);
  }

  line->SetPoints({{5, 5}, {5, 5}});
  EXPECT_TRUE(line->Mesh().triangles.empty()) << "two equal points draw nothing";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class CountingSpawn : public SpawnObjectZM {
 public:
  int spawned = 0;
  void Spawned() override { ++spawned; }
  // Returns a copy of this exact type, so copies made from the prefab remain CountingSpawn and can
  // be looked up as such.
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CountingSpawn>(*this); }
};

TEST(SpareComponentsTest, ASpawnerSpawnsAtItsRateFromItsPool) {
  engine::TestRuntime rt;
  auto* prefab = engine::CreateUIObject("Bubble", nullptr)->AddComponent<CountingSpawn>();
  auto* spawner = engine::CreateUIObject("Spawner", nullptr)->AddComponent<ObjectSpawnerZM>();
  spawner->spawnObjectPrefab = prefab;
  spawner->spawnRate = 0.5f;
  // With a spawn at 0, 0.5 and 1.0 seconds, 1.2 seconds give three copies and stop clear of the
  // next one at 1.5.
  rt.Advance(1.2);
  const std::vector<CountingSpawn*> copies = spawner->gameObject()->GetComponentsInChildren<CountingSpawn>();
  EXPECT_EQ(copies.size(), 3u) << "at once, then every half second";
  copies[0]->Die();
  // The clock moves from 1.2 to 1.7 and passes the spawn due at 1.5, after one copy has been given
  // back.
  rt.Advance(0.5);
  EXPECT_EQ(spawner->gameObject()->GetComponentsInChildren<CountingSpawn>().size(), 3u) << "the one back is reused";
}

TEST(SpareComponentsTest, ALinkButtonOpensItsLink) {
  engine::TestRuntime rt;
  engine::GameObject* canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = engine::CreateUIObject("Button_Link", canvas);
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  button->AddComponent<OpenLinkButtonZM>()->url = "https://example.org/help";
  rt.Step();
  ASSERT_TRUE(rt.Click("Button_Link"));
  // The whole list of opened links is compared, so one click has to open the link exactly once.
  EXPECT_EQ(platform::Services::Urls().opened(), std::vector<std::string>{"https://example.org/help"});
}

}  // namespace
}  // namespace game
