//------------------------------------------------------------------------------
//  tests/engine/particle/nparticle2emittertest.cc
//
//  The emitter on constant curve tables, emitting from the "emitter" nvx2
//  fixture (three vertices at the origin whose packed normal is +x), with the
//  random function seeded by the fixture.
//------------------------------------------------------------------------------
#include "particletest.h"
#include "mathlib/envelopecurve.h"
#include "mathlib/vector3envelopecurve.h"
#include "support/printcapture.h"
#include "util/rand15.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

using EmitterTest = ParticleTest;
using P = nParticle2Emitter;

namespace
{
/// packed colour of (1, 0.5, 0.25): 255 << 16 | 127 << 8 | 63
const float PackedOrange = 16744255.0f;

/// frequency and life time as given; the particles move with their velocity at mass 1
CurveTable
Table(float frequency, float lifeTime)
{
    // The start velocity is left at the table's default, with which an emitted particle is at
    // rest. Tests that need a direction or a flight path set it themselves.
    CurveTable table;
    table.Set(P::EmissionFrequency, frequency);
    table.Set(P::ParticleLifeTime, lifeTime);
    table.Set(P::ParticleVelocityFactor, 1.0f);
    table.Set(P::ParticleMass, 1.0f);
    table.Set(P::ParticleSize, 1.0f);
    return table;
}

/// the angle between two directions in degrees
float
AngleBetween(vector3 a, vector3 b)
{
    // The vectors are passed by value, so normalizing leaves the caller's alone.
    a.Normalize();
    b.Normalize();
    // Rounding can lift the dot product of two unit vectors just above 1, where acos() would
    // return NaN.
    return std::acos(std::fmin(1.0f, a.Dot(b))) * 180.0f / 3.1415927f;
}

/// how often a part occurs in a text
int
Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search goes on one character after each hit, so overlapping hits count too: "aa" occurs
    // twice in "aaa".
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
    {
        count++;
    }
    return count;
}

/// the normal of the fixture's vertices: bytes 255, 127, 127
const vector3 FixtureNormal(1.0f, 127.0f / 255.0f * 2.0f - 1.0f, 127.0f / 255.0f * 2.0f - 1.0f);
} // namespace

TEST_F(EmitterTest, CapacityIsTheLargestFrequencyTimesTheLongestLifeAndFullArraysDrop)
{
    CurveTable table = Table(10.0f, 2.0f);
    // The second half of the cycle emits at just 4 per second. The capacity must still come from
    // the highest row: 10 times 2 s is 20, not 8.
    table.Set(P::EmissionFrequency, 4.0f, 50, 99);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->Trigger(0.0f);
    // one step of 2.5 s tries 25 particles: 20 fit, the other 5 are lost
    emitter->Trigger(2.5f);
    EXPECT_EQ(emitter->GetMaxParticleCount(), 20);
    EXPECT_EQ(emitter->GetNumParticles(), 20);
    EXPECT_NEAR(emitter->GetOldestParticleAge(), 2.5f, 1e-4f);
    // The ages fall by 0.1 s from 2.5, so particle 19 is 2.5 - 1.9 = 0.6 s old. The five that
    // found no room are the youngest, 0.5 to 0.1 s.
    EXPECT_NEAR(emitter->GetParticleAt(19).age, 0.6f, 1e-4f);
    EXPECT_FALSE(emitter->IsFinished());
}

TEST_F(EmitterTest, ResizingToNewCurvesKeepsTheOldestParticlesThatFit)
{
    CurveTable table = Table(10.0f, 2.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    TriggerEach(emitter, 0.0f, 1.5f, 0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 15);
    // Ages are noted before resizing and compared exactly afterwards, as resizing must neither age
    // nor reorder the particles.
    const float oldest = emitter->GetOldestParticleAge();
    const float tenth = emitter->GetParticleAt(9).age;
    // 10 per second times 1 s leaves room for 10 of the 15, so the five newest, at index 10 to 14,
    // are dropped.
    CurveTable smaller = Table(10.0f, 1.0f);
    emitter->SetStaticCurvePtr(smaller.values);
    emitter->ResizeToCurves();
    EXPECT_EQ(emitter->GetMaxParticleCount(), 10);
    ASSERT_EQ(emitter->GetNumParticles(), 10);
    EXPECT_EQ(emitter->GetOldestParticleAge(), oldest);
    EXPECT_EQ(emitter->GetParticleAt(9).age, tenth);
}

TEST_F(EmitterTest, AParticleDiesInTheStepItsAgeReachesItsLifeTime)
{
    CurveTable table = Table(10.0f, 0.5f);
    nParticle2Emitter* emitter = this->Emitter(table);
    // At 10 per second, 0.1 s of emission without a loop yields exactly one particle to follow.
    emitter->SetEmissionDuration(0.1f);
    emitter->SetLoop(false);
    emitter->Trigger(0.0f);
    // The first Trigger() sets the start time and emits nothing.
    EXPECT_EQ(emitter->GetNumParticles(), 0);
    emitter->Trigger(0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 1);
    // emitted with the step's remainder as its age
    EXPECT_NEAR(emitter->GetOldestParticleAge(), 0.1f, 1e-4f);
    TriggerEach(emitter, 0.2f, 0.4f, 0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 1);
    EXPECT_NEAR(emitter->GetParticleAt(0).age, 0.4f, 1e-4f);
    // The age reaches 0.5 s, equal to the life time, and the particle goes in this very step. With
    // emission over and no particle left, the emitter is finished.
    emitter->Trigger(0.5f);
    EXPECT_EQ(emitter->GetNumParticles(), 0);
    EXPECT_TRUE(emitter->IsFinished());
}

TEST_F(EmitterTest, TimeGoingBackRestartsFromTheNewTimeOrItsPrecalcStart)
{
    CurveTable table = Table(10.0f, 2.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
    ASSERT_GT(emitter->GetNumParticles(), 5);
    // Going from 1.0 back to 0.5 drops all particles and makes 0.5 the new start.
    emitter->Trigger(0.5f);
    EXPECT_EQ(emitter->GetNumParticles(), 0);
    EXPECT_FLOAT_EQ(emitter->GetStartTime(), 0.5f);

    TriggerEach(emitter, 0.6f, 1.0f, 0.1f);
    emitter->SetPrecalcTime(0.3f);
    emitter->Trigger(0.2f);
    // The start lies before zero, at -0.1. A step to 0.1 fits, a further one to 0.3 would pass the
    // trigger time.
    EXPECT_FLOAT_EQ(emitter->GetStartTime(), 0.2f - 0.3f);
    // one precalc step of 0.2 s fits before 0.2 s: two particles
    EXPECT_EQ(emitter->GetNumParticles(), 2);
}

TEST_F(EmitterTest, PrecalcOfOneSecondRunsFiveStepsOfAFifth)
{
    // 5 per second over a step of 0.2 s makes one particle per step, so the particle count equals
    // the number of steps.
    CurveTable table = Table(5.0f, 10.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetPrecalcTime(1.0f);
    emitter->Trigger(10.0f);
    ASSERT_EQ(emitter->GetNumParticles(), 5);
    for (int i = 0; i < 5; i++)
    {
        // Simulated time starts at 9.0, so the ages at 10.0 are 1.0, 0.8, 0.6, 0.4 and 0.2 s.
        EXPECT_NEAR(emitter->GetParticleAt(i).age, 1.0f - 0.2f * (float)i, 1e-4f) << "particle " << i;
    }
    EXPECT_FLOAT_EQ(emitter->GetLastStepTime(), 10.0f);
}

TEST_F(EmitterTest, StopLetsTheParticlesRunOut)
{
    CurveTable table = Table(10.0f, 2.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
    emitter->Stop();
    emitter->Trigger(1.1f);
    const int left = emitter->GetNumParticles();
    EXPECT_GT(left, 0);
    // Particles emitted before about 0.5 s have now passed their 2 s of life, the later ones have
    // not.
    emitter->Trigger(2.5f);
    EXPECT_LT(emitter->GetNumParticles(), left);
    // The last particles leave at about 1.0 s, so none can be alive at 3.2 s.
    TriggerEach(emitter, 2.6f, 3.2f, 0.1f);
    EXPECT_TRUE(emitter->IsFinished());
}

TEST_F(EmitterTest, TilesSplitTheTextureIntoVerticalBands)
{
    CurveTable table = Table(100.0f, 10.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetTileTexture(4);
    TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
    // With more than 50 evenly drawn tiles, the chance that one of the four is missing is about
    // two in a million.
    ASSERT_GT(emitter->GetNumParticles(), 50);
    std::set<std::pair<float, float>> bands;
    for (int i = 0; i < emitter->GetNumParticles(); i++)
    {
        const float* rect = emitter->GetParticleAt(i).texRect;
        // The first and third value are the same for each tile; the second and fourth are the
        // edges of its band.
        EXPECT_EQ(rect[0], 1.0f);
        EXPECT_EQ(rect[2], 0.0f);
        bands.insert({ rect[1], rect[3] });
    }
    // Quarters have an exact float form, so the pairs can be compared without a tolerance.
    const std::set<std::pair<float, float>> expected = { { 0.0f, 0.25f }, { 0.25f, 0.5f }, { 0.5f, 0.75f }, { 0.75f, 1.0f } };
    EXPECT_EQ(bands, expected);
}

TEST_F(EmitterTest, TheRandomMaximumPicksTheLastTile)
{
    // a seed whose fifth value (the tile, after index, spread, spin and speed) is the maximum
    unsigned seed = 1;
    for (;; seed++)
    {
        // A bound, so that a generator that never yields the maximum fails the test instead of
        // looping forever.
        ASSERT_LT(seed, 1u << 24);
        std::srand(seed);
        // Skips the four values an emission draws before it picks the tile. If the emitter draws
        // in another order, this count has to follow.
        for (int i = 0; i < 4; i++)
        {
            Util::Rand15();
        }
        if (32767 == Util::Rand15())
        {
            break;
        }
    }
    CurveTable table = Table(10.0f, 10.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetTileTexture(4);
    // The first Trigger() comes before the seeding, so nothing it might draw can shift the
    // sequence.
    emitter->Trigger(0.0f);
    // Replays the sequence found above for the one particle that the next step emits.
    std::srand(seed);
    emitter->Trigger(0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 1);
    // Of tiles 0 to 3 it must be number 3, from 0.75 to 1.0. A maximum scaled to the full count of
    // 4 would point one past the last tile.
    EXPECT_EQ(emitter->GetParticleAt(0).texRect[1], 0.75f);
    EXPECT_EQ(emitter->GetParticleAt(0).texRect[3], 1.0f);
}

TEST_F(EmitterTest, ASpreadMinimumAboveTheMaximumLeavesAtTheMaximum)
{
    CurveTable table = Table(100.0f, 10.0f);
    // Needed because the direction is read from the velocity, and a zero vector has none.
    table.Set(P::ParticleStartVelocity, 1.0f);
    table.Set(P::ParticleSpreadMin, 30.0f);
    table.Set(P::ParticleSpreadMax, 10.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    TriggerEach(emitter, 0.0f, 0.5f, 0.1f);
    // Makes sure the loop below has particles to check.
    ASSERT_GT(emitter->GetNumParticles(), 20);
    for (int i = 0; i < emitter->GetNumParticles(); i++)
    {
        // The spread runs from 30 down to 10 degrees, and each particle must leave at 10, not
        // somewhere between.
        EXPECT_NEAR(AngleBetween(emitter->GetParticleAt(i).vel, FixtureNormal), 10.0f, 0.05f) << "particle " << i;
    }
}

TEST_F(EmitterTest, NoSpreadLeavesAlongThePackedNormalReadWithXInByteZero)
{
    CurveTable table = Table(10.0f, 10.0f);
    table.Set(P::ParticleStartVelocity, 2.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    matrix44 world;
    world.RotateY(3.1415927f * 0.5f);
    world.Translate(vector3(5.0f, 0.0f, 0.0f));
    emitter->SetTransform(world);
    // Current and previous transform are the same, so the emitter counts as standing still during
    // the step.
    emitter->SetPrevTransform(world);
    TriggerEach(emitter, 0.0f, 0.1f, 0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 1);
    const P::Particle& p = emitter->GetParticleAt(0);
    // a quarter turn about y takes x to -z and z to x; the particle has flown for its age already
    const vector3 dir(FixtureNormal.z, FixtureNormal.y, -1.0f);
    // A packed 127 decodes to about -0.004, not 0, which tilts the normal by some 0.3 degrees. The
    // limit of 0.01 degrees therefore also checks the decoding, not just the main axis.
    EXPECT_LT(AngleBetween(p.vel, dir), 0.01f) << p.vel.x << " " << p.vel.y << " " << p.vel.z;
    EXPECT_NEAR(p.vel.Length(), 2.0f, 1e-3f);
    // The vertices lie at the origin, so the start position is the translation alone.
    EXPECT_TRUE(p.startPos.IsEqual(vector3(5.0f, 0.0f, 0.0f), 1e-5f));
    EXPECT_TRUE(p.pos.IsEqual(p.startPos + p.vel * p.age, 1e-5f));
}

TEST_F(EmitterTest, UpdatesMoveWithTheOldVelocityAndCompactInOrder)
{
    // life 0 (counted as 1 s) at the cycle's start, 2 s up to its middle, 0.25 s after
    CurveTable table = Table(10.0f, 2.0f);
    // With a cycle of 1 s, each of the 100 rows covers 0.01 s, so rows 0 to 10 serve the first
    // particle and rows from 55 the second half.
    table.Set(P::ParticleLifeTime, 0.0f, 0, 10);
    table.Set(P::ParticleLifeTime, 0.25f, 55, 99);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetEmissionDuration(1.0f);
    emitter->SetGravity(-10.0f);
    TriggerEach(emitter, 0.0f, 0.5f, 0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 5);
    EXPECT_EQ(emitter->GetParticleAt(0).oneDivLifeTime, 1.0f);
    // A copy, since the next Trigger() changes the particle in place.
    const P::Particle before = emitter->GetParticleAt(4);
    EXPECT_TRUE(before.vel.IsEqual(vector3(0.0f, 0.0f, 0.0f), 0.0f));
    emitter->Trigger(0.6f);
    const P::Particle& after = emitter->GetParticleAt(4);
    // the position moved with the velocity the step began with, zero
    EXPECT_TRUE(after.pos.IsEqual(before.pos, 0.0f));
    // Gravity of -10 over a step of 0.1 s gives -1. It takes effect on the position from the
    // following step on.
    EXPECT_NEAR(after.vel.y, -1.0f, 1e-4f);
    EXPECT_NEAR(after.acc.y, -10.0f, 1e-4f);

    // the short-lived particles of the second half die between the long-lived ones of the first
    TriggerEach(emitter, 0.7f, 0.9f, 0.1f);
    // Nine were emitted by 0.9 s. The four from the second half live 0.25 s and are now 0.4, 0.3,
    // 0.2 and 0.1 s old, so two are gone and 5 + 2 remain.
    ASSERT_EQ(emitter->GetNumParticles(), 7);
    for (int i = 1; i < emitter->GetNumParticles(); i++)
    {
        // Strictly falling ages show that the gaps were closed by moving particles up in order.
        // Filling a gap with the last particle would break this.
        EXPECT_GT(emitter->GetParticleAt(i - 1).age, emitter->GetParticleAt(i).age) << "particle " << i;
    }
    EXPECT_EQ(emitter->GetParticleAt(0).oneDivLifeTime, 1.0f);
    EXPECT_EQ(emitter->GetParticleAt(4).oneDivLifeTime, 0.5f);
    // The inverse life times mark the groups: 1 for the particle with life 0, 0.5 for 2 s and 4
    // for 0.25 s.
    EXPECT_EQ(emitter->GetParticleAt(5).oneDivLifeTime, 4.0f);
}

TEST_F(EmitterTest, EmissionTimeAccumulatesOverZeroFrequencyRowsIntoABurst)
{
    CurveTable table = Table(20.0f, 10.0f);
    table.Set(P::EmissionFrequency, 0.0f, 0, 49);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetEmissionDuration(1.0f);
    TriggerEach(emitter, 0.0f, 0.45f, 0.05f);
    EXPECT_EQ(emitter->GetNumParticles(), 0);
    emitter->Trigger(0.55f);
    // 0.55 s of accumulated emission at 20 per second
    EXPECT_GE(emitter->GetNumParticles(), 10);
    EXPECT_LE(emitter->GetNumParticles(), 11);
}

TEST_F(EmitterTest, AnEmitterThatCanHoldNoParticleRunsEmpty)
{
    // The table is left at its defaults, which leave no room for a particle.
    CurveTable table;
    nParticle2Emitter* emitter = this->Emitter(table);
    TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
    // Rendering and drawing must also cope with an emitter that has neither particles nor
    // vertices.
    this->RenderFrame(emitter, 1.0f);
    emitter->Draw();
    EXPECT_EQ(emitter->GetMaxParticleCount(), 0);
    EXPECT_TRUE(emitter->IsFinished());
    EXPECT_EQ(emitter->GetOldestParticleAge(), 0.0f);
    EXPECT_EQ(emitter->GetVertexCount(), 0);
}

TEST_F(EmitterTest, AnAbsurdCapacityWarnsNamingTheEmitterAndHoldsNone)
{
    // Infinity times a life time of 0 is NaN, for which every ordered comparison is false, so that
    // case needs its own row in the table below.
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float frequency;
        float lifeTime;
        bool absurd;
    } cases[] = {
        { 10.0f, 10.0f, false },
        { 4096.0f, 4096.0f, true },  // 2^24
        { 1.0e5f, 1.0e3f, true },
        { inf, 1.0f, true },
        { inf, 0.0f, true },  // NaN
    };
    for (const auto& c : cases)
    {
        CurveTable table = Table(c.frequency, c.lifeTime);
        nParticle2Emitter* emitter = this->Emitter(table);
        emitter->SetName("/res/fx/absurd");
        // A new capture per case, so each count starts from zero.
        PrintCapture capture;
        // Several steps are run, because the warning must appear once per emitter and not once per
        // step.
        TriggerEach(emitter, 0.0f, 0.2f, 0.1f);
        EXPECT_EQ(emitter->GetMaxParticleCount(), c.absurd ? 0 : 100) << c.frequency << " x " << c.lifeTime;
        EXPECT_EQ(Occurrences(capture.Text(), "WARNING: nParticle2Emitter: emitter '/res/fx/absurd'"), c.absurd ? 1 : 0)
            << capture.Text();
        // The emitter is deleted before its table goes out of scope at the end of the round.
        this->server->DeleteParticleEmitter(emitter);
    }
}

TEST_F(EmitterTest, MeshesThatCannotEmitWarnOnceAndEmitNothing)
{
    for (auto [fixture, group] : { std::pair{ "emitternarrow", 0 }, std::pair{ "emitter", 1 }, std::pair{ "emitter", 5 } })
    {
        CurveTable table = Table(10.0f, 10.0f);
        nParticle2Emitter* emitter = this->Emitter(table, fixture);
        emitter->SetMeshGroupIndex(group);
        PrintCapture capture;
        // The emitter stays unable to emit through all these steps, yet it may warn just once.
        TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
        EXPECT_EQ(emitter->GetNumParticles(), 0) << fixture << " group " << group;
        EXPECT_EQ(Occurrences(capture.Text(), "WARNING: nParticle2Emitter: mesh"), 1) << capture.Text();
        this->server->DeleteParticleEmitter(emitter);
    }
}

TEST_F(EmitterTest, AnUnseenLoopedEmitterPausesReleasesAndRestartsWhenRendered)
{
    CurveTable table = Table(10.0f, 0.3f);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetEmissionDuration(0.5f);
    float t = 0.0f;
    // The time is computed from the index after i++, not summed up, so rounding errors do not pile
    // up.
    for (int i = 0; i <= 10; i++, t = 0.1f * (float)i)
    {
        emitter->Trigger(t);
        // Rendering after each step is what marks the emitter as seen.
        this->RenderFrame(emitter, t);
    }
    ASSERT_GT(emitter->GetNumParticles(), 0);
    // unseen: the first step still runs, then the clock stands still
    emitter->Trigger(1.1f);
    emitter->Trigger(1.2f);
    // The distance between start and last step is the place in the cycle. It must stay the same
    // while the emitter is paused.
    const float offset = emitter->GetStartTime() - emitter->GetLastStepTime();
    const int paused = emitter->GetNumParticles();
    ASSERT_GT(paused, 0);
    // The last rendering was at 1.0 s, so 4.0 s is three seconds later and not yet past the limit;
    // 4.1 s is.
    TriggerEach(emitter, 1.3f, 4.0f, 0.1f);
    EXPECT_EQ(emitter->GetNumParticles(), paused);
    EXPECT_NEAR(emitter->GetStartTime() - emitter->GetLastStepTime(), offset, 1e-4f);
    // more than 3 s hidden: the particles are given back
    TriggerEach(emitter, 4.1f, 4.5f, 0.1f);
    EXPECT_EQ(emitter->GetNumParticles(), 0);

    emitter->Trigger(4.6f);
    this->RenderFrame(emitter, 4.6f);
    EXPECT_FLOAT_EQ(emitter->GetStartTime(), 4.6f - 0.001f);
    // The room is back after the restart: 10 per second times 0.3 s.
    EXPECT_EQ(emitter->GetMaxParticleCount(), 3);
    // Two tenths of a second after the restart, about two particles are due.
    emitter->Trigger(4.8f);
    EXPECT_GT(emitter->GetNumParticles(), 0);
}

TEST_F(EmitterTest, BillboardsWriteSixCornersOfTheVertexContract)
{
    CurveTable table = Table(10.0f, 10.0f);
    table.Set(P::ParticleSize, 0.5f);
    table.Set(P::ParticleAlpha, 127.0f);
    table.Set(P::ParticleRGB, PackedOrange);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetEmissionDuration(0.1f);
    emitter->SetLoop(false);
    // Without random scaling the size is exactly the 0.5 from the table.
    emitter->SetParticleSizeRandomize(0.0f);
    matrix44 world;
    world.Translate(vector3(1.0f, 2.0f, 3.0f));
    emitter->SetTransform(world);
    emitter->SetPrevTransform(world);
    TriggerEach(emitter, 0.0f, 0.1f, 0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 1);
    this->RenderFrame(emitter, 0.1f);
    const std::vector<float> v = this->Vertices(emitter);
    ASSERT_EQ(v.size(), 6u * P::VertexWidth);
    // Texture coordinates and corner angle of two triangles. Vertices 3 and 4 repeat 0 and 2, the
    // shared diagonal, and the angles are multiples of a quarter turn.
    const float corners[6][3] = { { 0, 0, 1.5707964f }, { 0, 1, 3.1415927f }, { 1, 1, 4.712389f },
                                  { 0, 0, 1.5707964f }, { 1, 1, 4.712389f }, { 1, 0, 6.2831855f } };
    for (int i = 0; i < 6; i++)
    {
        const float* x = &v[i * P::VertexWidth];
        // Each corner angle is added to a base of an eighth turn, 0.7853982.
        const float expected[P::VertexWidth] = { 1, 2, 3, 1, 0, 0, corners[i][0], corners[i][1], 0, 0, 127.0f,
                                                 0.7853982f + corners[i][2], 0.5f, PackedOrange };
        for (int k = 0; k < P::VertexWidth; k++)
        {
            EXPECT_FLOAT_EQ(x[k], expected[k]) << "vertex " << i << " float " << k;
        }
    }
    // The sum written out for vertex 0: 0.7853982 + 1.5707964. Float 11 of the first vertex holds
    // it.
    EXPECT_FLOAT_EQ(v[11], 2.3561945f);
}

TEST_F(EmitterTest, StretchedQuadsReachBackOverTheStretchTime)
{
    CurveTable table = Table(10.0f, 10.0f);
    table.Set(P::ParticleStartVelocity, 2.0f);
    table.Set(P::ParticleAlpha, 100.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    emitter->SetEmissionDuration(0.1f);
    emitter->SetLoop(false);
    // At speed 2 the quad is 2 times 0.25 = 0.5 long.
    emitter->SetParticleStretch(0.25f);
    emitter->SetViewAngleFade(true);
    TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
    ASSERT_EQ(emitter->GetNumParticles(), 1);
    // The reference stays good for the rest of the test, as only rendering follows and no further
    // Trigger().
    const P::Particle& p = emitter->GetParticleAt(0);
    this->RenderFrame(emitter, 1.0f);
    const std::vector<float> v = this->Vertices(emitter);
    ASSERT_EQ(v.size(), 6u * P::VertexWidth);
    // no acceleration: the start lies a quarter second of flight behind
    const vector3 start = p.pos - p.vel * 0.25f;
    // Vertices 0, 3 and 5 sit at the particle, the other three at the far end of the stretch.
    const bool atPosition[6] = { true, false, false, true, false, true };
    const float angles[6] = { 0.7853982f, 2.3561945f, 3.926991f, 0.7853982f, 3.926991f, 5.4977875f };
    for (int i = 0; i < 6; i++)
    {
        const float* x = &v[i * P::VertexWidth];
        const vector3 expectedPos = atPosition[i] ? p.pos : start;
        EXPECT_TRUE(vector3(x[0], x[1], x[2]).IsEqual(expectedPos, 1e-5f)) << "vertex " << i;
        EXPECT_TRUE(vector3(x[3], x[4], x[5]).IsEqual(p.pos - start, 1e-5f)) << "vertex " << i;
        EXPECT_FLOAT_EQ(x[8], 0.0f);
        // The view angle fade is passed along in the alpha value as an added 256.
        EXPECT_FLOAT_EQ(x[10], 100.0f + 256.0f);
        EXPECT_FLOAT_EQ(x[11], angles[i]);
    }

    emitter->SetStretchToStart(true);
    this->RenderFrame(emitter, 1.0f);
    const std::vector<float> toStart = this->Vertices(emitter);
    // Vertex 1 is one of those at the far end, which now reaches back to where the particle was
    // emitted.
    EXPECT_TRUE(vector3(toStart[P::VertexWidth], toStart[P::VertexWidth + 1], toStart[P::VertexWidth + 2]).IsEqual(p.startPos, 1e-6f));
}

TEST_F(EmitterTest, RenderOldestFirstWritesFromTheNewestParticleBack)
{
    CurveTable table = Table(10.0f, 10.0f);
    table.Set(P::ParticleStartVelocity, 1.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    TriggerEach(emitter, 0.0f, 0.3f, 0.1f);
    ASSERT_GE(emitter->GetNumParticles(), 2);
    // Particles are stored from the oldest to the newest, so the newest has the last index.
    const int newest = emitter->GetNumParticles() - 1;
    for (auto [oldestFirst, index] : { std::pair{ false, 0 }, std::pair{ true, newest } })
    {
        emitter->SetRenderOldestFirst(oldestFirst);
        this->RenderFrame(emitter, 0.3f);
        const std::vector<float> v = this->Vertices(emitter);
        // Both orders write all particles; they differ in where writing starts.
        ASSERT_EQ(v.size(), (size_t)(6 * (newest + 1) * P::VertexWidth));
        EXPECT_TRUE(vector3(v[0], v[1], v[2]).IsEqual(emitter->GetParticleAt(index).pos, 0.0f)) << oldestFirst;
    }
}

TEST(EmitterCurvesTest, StaticCurvesSampleEveryCurvePackColourAndScaleAlpha)
{
    nEnvelopeCurve curves[P::CurveTypeCount];
    // The keys 0, 1, 2, 3 lie at 0, 0.2, 0.8 and 1 of the cycle. Row 10 is halfway to the second
    // key and gives 0.5, row 50 halfway between the middle keys and gives 1.5.
    curves[P::EmissionFrequency] = nEnvelopeCurve(0.0f, 1.0f, 2.0f, 3.0f, 0.2f, 0.8f, 0.0f, 0.0f, 0);
    curves[P::ParticleAlpha] = nEnvelopeCurve(0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.8f, 0.0f, 0.0f, 0);
    // The 7 must not reach the table, as this column is filled from the separate colour curve.
    curves[P::ParticleRGB] = nEnvelopeCurve(7.0f, 7.0f, 7.0f, 7.0f, 0.2f, 0.8f, 0.0f, 0.0f, 0);
    // The keys are constantly 1, so the extra 0.5 expected at row 25 comes from the modulation
    // values after them.
    curves[P::TimeManipulator] = nEnvelopeCurve(1.0f, 1.0f, 1.0f, 1.0f, 0.2f, 0.8f, 1.0f, 0.5f, 0);
    const vector3 orange(1.0f, 0.5f, 0.25f);
    const nVector3EnvelopeCurve rgb(orange, orange, orange, orange, 0.2f, 0.8f);
    // Filled with -1, so a column the function skips would be noticed, the filler included.
    std::vector<float> table(P::NumCurveRows * P::CurveTypeCount, -1.0f);
    P::BuildStaticCurves(curves, &rgb, table.data());

    // The table is laid out row by row, with one value for each curve type.
    const auto at = [&](int row, int column) { return table[row * P::CurveTypeCount + column]; };
    EXPECT_FLOAT_EQ(at(10, P::EmissionFrequency), 0.5f);
    EXPECT_FLOAT_EQ(at(20, P::EmissionFrequency), 1.0f);
    EXPECT_FLOAT_EQ(at(50, P::EmissionFrequency), 1.5f);
    EXPECT_FLOAT_EQ(at(90, P::EmissionFrequency), 2.5f);
    EXPECT_NEAR(at(25, P::TimeManipulator), 1.5f, 1e-5f);
    for (int row = 0; row < P::NumCurveRows; row++)
    {
        // The packed colour is below 2^24, so a float holds it exactly and it can be compared
        // without a tolerance.
        EXPECT_EQ(at(row, P::ParticleRGB), PackedOrange) << row;
        // 0.5 times 255 is 127.5, cut to 127 and not rounded up.
        EXPECT_EQ(at(row, P::ParticleAlpha), 127.0f) << row;
        EXPECT_EQ(at(row, P::Filler3), 0.0f) << row;
    }
}

TEST(EmitterCurvesDeathTest, BuildingNeedsCurvesAndATable)
{
    nEnvelopeCurve curves[P::CurveTypeCount];
    nVector3EnvelopeCurve rgb;
    float table[P::NumCurveRows * P::CurveTypeCount];
    // One argument at a time is null and the others are valid, so the matched text proves which
    // check stopped the call.
    EXPECT_DEATH(P::BuildStaticCurves(nullptr, &rgb, table), "0 != envCurveArray");
    EXPECT_DEATH(P::BuildStaticCurves(curves, nullptr, table), "0 != rgbCurve");
    EXPECT_DEATH(P::BuildStaticCurves(curves, &rgb, nullptr), "0 != dstKeyArray");
}
