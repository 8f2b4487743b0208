/*
 * Drives ParticleSystem on a simulated clock and checks particle counts, ages, positions and state
 * flags. The fixture holds the runtime and hands out idle systems; a test then sets the emission
 * it wants, starts it with Play or Emit, moves time through the runtime and reads the particles
 * back. Settings are written before Play or Emit. Several tests raise the lifetime to 100 seconds
 * so that nothing dies during the run and the live count equals the number emitted.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Systems are set up on a switched-off object so that nothing plays before the test says.
class ParticleTest : public ::testing::Test {
 protected:
  // Returns an active but idle system: playOnAwake is turned off before the final SetActive(true),
  // so switching on starts nothing. The emission rate is zero, so a test gets only the rate,
  // bursts or Emit calls it adds itself. Particles live one second unless the test changes that.
  ParticleSystem* MakeSystem(const std::string& name = "Effect", GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetActive(false);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 1;
    ps->emission.rateOverTime = 0;
    g->SetActive(true);
    return ps;
  }

  // GoogleTest builds a new fixture for each test, so objects and clock start afresh every time.
  TestRuntime rt;
};

// Stop ends emission only. The system counts as playing and alive until its last particle dies,
// and only then as stopped.
TEST_F(ParticleTest, StoppedSystemStaysAliveUntilItsLastParticleDies) {
  ParticleSystem* ps = MakeSystem();
  ps->emission.rateOverTime = 20;
  ps->Play();
  rt.Advance(0.5);
  // At 20 per second, half a second gives about 10 particles; with none alive the checks below
  // would prove nothing.
  ASSERT_GT(ps->particleCount(), 5);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());

  int last = ps->particleCount();
  const float stoppedAt = Time::time();
  bool neverGrew = true;
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        // Compares with the count at the previous check rather than the one at Stop, so a birth
        // after some deaths is noticed too.
        neverGrew = neverGrew && ps->particleCount() <= last;
        last = ps->particleCount();
        return !ps->IsAlive();
      },
      2.0));
  EXPECT_TRUE(neverGrew) << "no particle is emitted after Stop";
  // The youngest particle was born just before Stop and lives one second.
  EXPECT_GT(Time::time() - stoppedAt, 0.9f);
  // Births are 0.05 s apart at this rate, so the youngest particle has roughly 0.95 to 1 second
  // left at Stop, inside the window of 0.9 to 1.1.
  EXPECT_LT(Time::time() - stoppedAt, 1.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

struct BurstCase {
  const char* name;
  // Each burst reads as start time and count, optionally followed by the number of rounds and the
  // gap between them.
  std::vector<ParticleBurst> bursts;
  float duration;
  bool loop;
  int maxParticles;
  // Simulated time between Play and the count.
  double seconds;
  int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BurstCase; failures then show the case name instead of raw bytes.
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

// The fixture supplies the runtime and MakeSystem, the interface only adds GetParam.
class BurstTest : public ParticleTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstTest, BurstsEmitTheirCounts) {
  const BurstCase& c = GetParam();
  ParticleSystem* ps = MakeSystem();
  // Far longer than the longest case of 3 seconds, so expired particles cannot lower the count.
  ps->main.startLifetime = 100;
  ps->main.duration = c.duration;
  ps->main.loop = c.loop;
  ps->main.maxParticles = c.maxParticles;
  ps->emission.bursts = c.bursts;
  ps->Play();
  rt.Advance(c.seconds);
  EXPECT_EQ(ps->particleCount(), c.expected);
}

// Cycles fires 5 particles at 0, 0.1 and 0.2 s, which makes 15 by 0.35 s. EveryLoop fires 4 at 0,
// 1 and 2 s, which makes 12 by 2.5 s. A burst at 1.5 s in a one-second loop is never reached,
// since the system's time starts over first. The names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Particles, BurstTest,
    ::testing::Values(BurstCase{"AtStart", {{0, 30}}, 5, false, 1000, 1.0 / 60, 30},
                      BurstCase{"NotYetDue", {{0.5f, 10}}, 5, false, 1000, 0.4, 0},
                      BurstCase{"Due", {{0.5f, 10}}, 5, false, 1000, 0.6, 10},
                      BurstCase{"Cycles", {{0, 5, 3, 0.1f}}, 5, false, 1000, 0.35, 15},
                      BurstCase{"TwoBursts", {{0, 5}, {0.2f, 7}}, 5, false, 1000, 0.3, 12},
                      BurstCase{"EveryLoop", {{0, 4}}, 1, true, 1000, 2.5, 12},
                      BurstCase{"NoLoopFiresOnce", {{0, 4}}, 1, false, 1000, 2.5, 4},
                      BurstCase{"PastTheDurationNever", {{1.5f, 4}}, 1, true, 1000, 3.0, 0},
                      BurstCase{"CappedAtMaxParticles", {{0, 30}}, 5, false, 10, 0.1, 10}),
    [](const ::testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, RateOverTimeEmitsItsRate) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startLifetime = 100;
  ps->emission.rateOverTime = 30;
  ps->Play();
  rt.Advance(1.0);
  // One particle of slack covers a birth that falls on the edge of the last frame.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(ParticleTest, ClearEmptiesAndStopAndClearEndsAtOnce) {
  ParticleSystem* ps = MakeSystem();
  ps->emission.rateOverTime = 50;
  ps->Play();
  rt.Advance(0.3);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isEmitting()) << "Clear does not stop emission";
  rt.Advance(0.2);
  EXPECT_GT(ps->particleCount(), 0);

  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_TRUE(ps->isStopped());
  // Further frames show that emission has really ended and the count stays at zero.
  rt.Step(5);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, NonLoopingSystemEndsAfterItsDuration) {
  ParticleSystem* ps = MakeSystem();
  ps->main.duration = 0.5f;
  ps->main.loop = false;
  ps->main.startLifetime = 0.2f;
  ps->emission.rateOverTime = 40;
  ps->Play();
  rt.Advance(0.6);
  EXPECT_FALSE(ps->isEmitting());
  // The system's time halts at the duration, although 0.6 s have passed.
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  // The last births come near 0.5 s and live 0.2 s, so all are gone by about 0.7 s, well before
  // the limit at 0.9 s.
  EXPECT_TRUE(rt.RunUntil([&] { return !ps->IsAlive(); }, 0.3));
}

TEST_F(ParticleTest, SameSeedReplaysTheSameParticlesAndAutoSeedsDiffer) {
  // Speed and size are given as ranges so that each particle draws random numbers; with fixed
  // values the seeds would leave less to compare.
  auto run = [&](ParticleSystem* ps) {
    ps->main.startSpeed = {1, 10};
    ps->main.startSize = {0.1f, 2};
    ps->main.startLifetime = 100;
    ps->emission.bursts = {{0, 20}};
    ps->Play();
  };
  ParticleSystem* a = MakeSystem("A");
  ParticleSystem* b = MakeSystem("B");
  ParticleSystem* c = MakeSystem("C");
  a->useAutoRandomSeed = b->useAutoRandomSeed = false;
  a->randomSeed = b->randomSeed = 77;
  run(a);
  run(b);
  run(c);
  rt.Step(3);
  ASSERT_EQ(a->particleCount(), 20);
  ASSERT_EQ(c->particleCount(), 20);
  bool anyDiffers = false;
  for (int i = 0; i < 20; ++i) {
    // Exact equality is intended: the same seed must give the same draws and the same motion, bit
    // for bit.
    EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    EXPECT_EQ(a->particles()[i].size, b->particles()[i].size);
    anyDiffers = anyDiffers || a->particles()[i].size != c->particles()[i].size;
    EXPECT_GE(a->particles()[i].size, 0.1f);
    EXPECT_LE(a->particles()[i].size, 2.0f);
  }
  EXPECT_TRUE(anyDiffers);
}

// Auto seeds differ between systems of one runtime, yet must repeat from one runtime to the next,
// so a replayed run looks the same.
TEST_F(ParticleTest, RuntimesReplayTheSameAutoSeededEffect) {
  std::vector<Vector3> first;
  for (int run = 0; run < 2; ++run) {
    // Created before the system and stepped in place of the fixture's runtime, so each turn starts
    // from a new one.
    TestRuntime again;
    ParticleSystem* ps = MakeSystem();
    ps->emission.bursts = {{0, 10}};
    ps->Play();
    again.Step(2);
    std::vector<Vector3> positions;
    for (auto& p : ps->particles()) positions.push_back(p.position);
    if (run == 0)
      first = positions;
    else
      EXPECT_EQ(positions, first);
  }
}

// Builds its object by hand because MakeSystem turns playOnAwake off, and this test relies on the
// default.
TEST_F(ParticleTest, PlaysOnAwakeWheneverSwitchedOnAndVanishesWhenSwitchedOff) {
  GameObject* g = GameObject::Create("Smell");
  g->SetActive(false);
  auto* ps = g->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = 30;
  EXPECT_FALSE(ps->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(ps->isEmitting());
  rt.Advance(0.5);
  ASSERT_GT(ps->particleCount(), 0);
  g->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  rt.Advance(0.5);
  EXPECT_EQ(ps->particleCount(), 0) << "a switched-off system does not run";
  g->SetActive(true);
  EXPECT_TRUE(ps->isEmitting());
}

// The parent emits nothing itself, so whatever keeps it alive after Stop must come from the
// child's five particles.
TEST_F(ParticleTest, ChildrenPlayStopAndCountTowardsAliveness) {
  ParticleSystem* parent = MakeSystem("Firework");
  ParticleSystem* child = MakeSystem("Sparks", parent->gameObject());
  child->emission.bursts = {{0, 5}};
  child->main.startLifetime = 0.5f;
  parent->Play();
  EXPECT_TRUE(child->isEmitting());
  rt.Step(2);
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  // Passing false leaves the children out of the answer.
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive()) << "the child's particles still live";
  EXPECT_TRUE(rt.RunUntil([&] { return !parent->IsAlive(); }, 1.0));
}

TEST_F(ParticleTest, TimeScaleZeroFreezesParticles) {
  ParticleSystem* ps = MakeSystem();
  ps->emission.bursts = {{0, 3}};
  ps->Play();
  rt.Step(2);
  const float age = ps->particles()[0].age;
  const Vector3 where = ps->particles()[0].position;
  Time::SetTimeScale(0);
  // Twice the one-second lifetime: if scaled time still ran, the particles would be dead by now.
  rt.Advance(2.0);
  EXPECT_EQ(ps->particles()[0].age, age);
  EXPECT_EQ(ps->particles()[0].position, where);
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitterAndLocalOnesFollow) {
  ParticleSystem* local = MakeSystem("Local");
  ParticleSystem* world = MakeSystem("World");
  world->main.simulationSpace = ParticleSystemSimulationSpace::World;
  for (ParticleSystem* ps : {local, world}) {
    ps->main.startSpeed = 0;
    // With no shape and no speed, the particle is born exactly at the emitter, so the positions
    // can be compared without tolerance.
    ps->shape.enabled = false;
    ps->Emit(1);
    ps->transform()->SetPosition({10, 0, 0});
  }
  EXPECT_EQ(local->WorldPosition(local->particles()[0]), Vector3(10, 0, 0));
  EXPECT_EQ(world->WorldPosition(world->particles()[0]), Vector3(0, 0, 0));
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startSpeed = 0;
  ps->main.gravityModifier = 1;
  ps->Emit(1);
  rt.Advance(0.5);
  // Half a second of free fall covers 9.81 * 0.25 / 2, about 1.23 units; the looser bound leaves
  // room for a birth place off the origin.
  EXPECT_LT(ps->particles()[0].position.y, -0.5f);
  EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f * ps->particles()[0].age, 0.01f);
}

TEST_F(ParticleTest, ShapesPlaceParticlesInsideThem) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startSpeed = 1;
  ps->shape.radius = 2;
  ps->shape.shapeType = ParticleSystemShapeType::Sphere;
  ps->Emit(50);
  // No time passes after Emit, so these are birth positions; the extra 0.0001 absorbs rounding.
  for (auto& p : ps->particles()) EXPECT_LE(glm::length(p.position), 2.0001f);
  ps->Clear();
  ps->shape.shapeType = ParticleSystemShapeType::Cone;
  ps->Emit(50);
  for (auto& p : ps->particles()) {
    EXPECT_EQ(p.position.z, 0) << "cones start on their base disc";
    EXPECT_LE(glm::length(p.position), 2.0001f);
    EXPECT_GT(p.velocity.z, 0) << "and open along +Z";
  }
}

// The match-3 splash picks its colour's tile with a start frame of (colour + 1) / 6.
TEST_F(ParticleTest, TextureSheetStartFrameChoosesTheTile) {
  ParticleSystem* ps = MakeSystem();
  ps->textureSheetAnimation.enabled = true;
  ps->textureSheetAnimation.numTilesX = 3;
  ps->textureSheetAnimation.numTilesY = 2;
  struct {
    float share;
    int tile;
  } cases[] = {{0, 0}, {1.0f / 6, 1}, {2.0f / 6, 2}, {5.0f / 6, 5}, {1, 5}, {3, 5}, {-1, 0}};
  for (auto& c : cases) {
    // Removes the previous case's particle so that index 0 is the one just emitted.
    ps->Clear();
    ps->textureSheetAnimation.startFrame = c.share;
    ps->Emit(1);
    EXPECT_EQ(ps->particles()[0].frame, c.tile) << "share " << c.share;
  }
}

TEST_F(ParticleTest, InstantiatedCopyTakesTheSettingsNotTheParticles) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startColor = Color::Red();
  ps->renderer.sortingOrder = 3;
  ps->Emit(5);
  GameObject* copy = Instantiate(ps->gameObject());
  auto* copied = copy->GetComponent<ParticleSystem>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->main.startColor, Color::Red());
  EXPECT_EQ(copied->renderer.sortingOrder, 3);
  EXPECT_EQ(copied->particleCount(), 0);
}

}  // namespace
}  // namespace engine
