// What every game component relies on when it changes the object tree inside Update.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

std::vector<std::string>* g_log = nullptr;

// Logs its callbacks by its object's name; on its first Update it runs `act`.
class Actor : public Behaviour {
 public:
  std::function<void(Actor&)> act;
  void Start() override { g_log->push_back("Start " + name()); }
  void Update() override {
    g_log->push_back("Update " + name());
    if (auto once = std::exchange(act, nullptr)) once(*this);
  }
  void OnDisable() override { g_log->push_back("OnDisable " + name()); }
  void OnDestroy() override { g_log->push_back("OnDestroy " + name()); }
};

Actor* MakeActor(const std::string& name) { return GameObject::Create(name)->AddComponent<Actor>(); }

struct GuaranteeCase {
  const char* name;
  std::function<void(Actor&)> actOfA;  // what A does in its first Update
  std::vector<std::string> frame1;     // A, B and C were made in that order before it
  std::vector<std::string> frame2;
};

const std::vector<std::string> STARTS = {"Start A", "Start B", "Start C"};

std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class FrameGuaranteesTest : public ::testing::TestWithParam<GuaranteeCase> {};

TEST_P(FrameGuaranteesTest, ChangesMadeInUpdate) {
  std::vector<std::string> log;
  g_log = &log;
  {
    TestRuntime rt;
    Actor* a = MakeActor("A");
    MakeActor("B");
    MakeActor("C");
    a->act = GetParam().actOfA;
    rt.Step();
    EXPECT_EQ(log, GetParam().frame1) << "frame 1";
    log.clear();
    rt.Step();
    EXPECT_EQ(log, GetParam().frame2) << "frame 2";
    log.clear();
  }
  g_log = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Core, FrameGuaranteesTest,
    ::testing::Values(
        GuaranteeCase{"NothingStartsInCreationOrderBeforeAnyUpdate", [](Actor&) {},
                      Then(STARTS, {"Update A", "Update B", "Update C"}), {"Update A", "Update B", "Update C"}},
        // Destroy takes effect at the end of the frame: B still has this frame's Update.
        GuaranteeCase{"DestroyingAnotherEndsItAtTheFrameEnd",
                      [](Actor&) { Destroy(GameObject::Find("B")); },
                      Then(STARTS, {"Update A", "Update B", "Update C", "OnDisable B", "OnDestroy B"}),
                      {"Update A", "Update C"}},
        GuaranteeCase{"DestroyingItselfEndsItAtTheFrameEnd", [](Actor& self) { Destroy(self.gameObject()); },
                      Then(STARTS, {"Update A", "Update B", "Update C", "OnDisable A", "OnDestroy A"}),
                      {"Update B", "Update C"}},
        // Switching off is at once: B gets no Update this frame.
        GuaranteeCase{"DeactivatingAnotherSkipsItAtOnce",
                      [](Actor&) { GameObject::Find("B")->SetActive(false); },
                      Then(STARTS, {"Update A", "OnDisable B", "Update C"}), {"Update A", "Update C"}},
        // A component made during Update starts before its first Update, on the next frame.
        GuaranteeCase{"CreatingOneStartsItNextFrameBeforeItsUpdate", [](Actor&) { MakeActor("D"); },
                      Then(STARTS, {"Update A", "Update B", "Update C"}),
                      {"Start D", "Update A", "Update B", "Update C", "Update D"}},
        GuaranteeCase{"CreatingAndDestroyingOneInTheSameFrameNeverStartsIt",
                      [](Actor&) { Destroy(MakeActor("D")->gameObject()); },
                      Then(STARTS, {"Update A", "Update B", "Update C", "OnDisable D", "OnDestroy D"}),
                      {"Update A", "Update B", "Update C"}},
        // Switched on again, it is updated from the next frame on, after those never off.
        GuaranteeCase{"SwitchingOneOffAndOnUpdatesItAgainFromTheNextFrame",
                      [](Actor&) {
                        GameObject* b = GameObject::Find("B");
                        b->SetActive(false);
                        b->SetActive(true);
                      },
                      Then(STARTS, {"Update A", "OnDisable B", "Update C"}), {"Update A", "Update C", "Update B"}}),
    [](const ::testing::TestParamInfo<GuaranteeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
