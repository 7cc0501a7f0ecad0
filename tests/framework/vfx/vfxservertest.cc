//------------------------------------------------------------------------------
//  tests/framework/vfx/vfxservertest.cc
//------------------------------------------------------------------------------
#include "kernel/nenv.h"
#include "kernel/nkernelserver.h"
#include "support/materialsfile.h"
#include "support/tempfolder.h"
#include "vfx/bank.h"
#include "vfx/graphicseffect.h"
#include "vfxtest.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
using Sheet = std::vector<std::vector<std::string>>;

// Checks the effect server: reading the effect bank from a table file, making effects from it, the
// states an effect passes through, and removal inside and outside a frame. The bank tests write a
// sheet to a temporary folder, have the xmllint tool check it and load it into the server. The
// timing tests attach plain effects at a known server time and step the clock with Frame, which
// also sweeps out finished effects. Effects made by the bank are not attached; that is a separate
// call.
class VfxServerTest : public VfxTest
{
protected:
    void SetUp() override
    {
        VfxTest::SetUp();
        ASSERT_TRUE(this->folder.Enter("vfxbank"));
    }

    void TearDown() override
    {
        // The effect server is closed before the folder with the bank files is left.
        VfxTest::TearDown();
        this->folder.Leave();
    }

    /// write a bank file, check it with xmllint, return its path
    nString WriteBank(const Sheet& rows)
    {
        // The file name is fixed, so a second call in the same test replaces the first bank, and a
        // path returned earlier then leads to the new contents. Load a bank before writing the
        // next one.
        std::filesystem::path file = this->folder.Path() / "effects.xml";
        MaterialsFile::Write(file, { { "effects", rows } });
        std::string check = "xmllint --noout '" + file.string() + "'";
        // A failed check is reported together with the command, but the path is still returned and
        // the test goes on.
        EXPECT_EQ(std::system(check.c_str()), 0) << check;
        return nString(file.string().c_str());
    }

    /// an attached base effect with a delay, hotspot and duration
    Ptr<VFX::Effect> Attach(double delay, double hotspot, double duration)
    {
        // All times are set before the attach, because with a delay of 0 the effect starts playing
        // inside that call.
        Ptr<VFX::Effect> effect = VFX::Effect::Create();
        effect->SetStartDelay(delay);
        effect->SetHotspotTime(hotspot);
        effect->SetDuration(duration);
        this->vfxServer->AttachEffect(effect);
        return effect;
    }

    int Watched() const
    {
        // The effect server publishes its number of active effects in this kernel variable. The
        // cast is unchecked, so the entry has to be an nEnv; the tests read it after a Frame.
        return static_cast<nEnv*>(nKernelServer::Instance()->Lookup("/sys/var/vfxNumEffects"))->GetI();
    }

    TempFolder folder;
};

} // namespace

namespace VfxTestClasses
{
/// an effect that removes another from inside its frame
class RemovingEffect : public VFX::Effect
{
    FrameworkDeclareClass(RemovingEffect);

public:
    void OnFrame() override
    {
        VFX::Effect::OnFrame();
        // This runs while the server is going through its active effects, so the call may only
        // stop the victim and must not erase it from the list. It is repeated in later frames,
        // when the victim is no longer listed; RemoveEffect ignores effects it does not know.
        VFX::VfxServer::Instance()->RemoveEffect(this->victim);
    }
    // A plain pointer that keeps nothing alive: the test has to hold its own reference to the
    // victim.
    VFX::Effect* victim = nullptr;
};
FrameworkImplementClass(VfxTestClasses::RemovingEffect, VFX::Effect);
} // namespace VfxTestClasses

TEST_F(VfxServerTest, BankReadsTheFirstTableWithoutAHotspotColumn)
{
    // Three rows give two effects, because the row with an empty File is left out. The timeout "
    // 2.5e0" shows that a leading space and an exponent are accepted, and without a Hotspot column
    // the hotspot time is 0.
    this->vfxServer->LoadEffectBank(this->WriteBank({ { "Name", "File", "Timeout" },
                                                      { "projectile_explosion", "test/boom", " 2.5e0" },
                                                      { "no_file", "", "1" },
                                                      { "tower_teleport", "test/boom", "3" } }));
    VFX::Bank* bank = this->vfxServer->GetEffectBank();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->GetNumEffects(), 2);
    VFX::Effect* explosion = this->vfxServer->FindEffect("projectile_explosion");
    ASSERT_NE(explosion, nullptr);
    EXPECT_DOUBLE_EQ(explosion->GetDuration(), 2.5);
    EXPECT_DOUBLE_EQ(explosion->GetHotspotTime(), 0.0);
    EXPECT_EQ(this->vfxServer->FindEffect("no_file"), nullptr);
    EXPECT_EQ(this->vfxServer->CreateEffect("no_file", matrix44()), nullptr);
    // Names are compared with their case, so this does not find "tower_teleport".
    EXPECT_EQ(this->vfxServer->CreateEffect("Tower_Teleport", matrix44()), nullptr);

    Ptr<VFX::Effect> made = this->vfxServer->CreateEffect("tower_teleport", At(vector3(1.0f, 2.0f, 3.0f)));
    ASSERT_TRUE(made.isvalid());
    // The cast is unchecked and relies on the bank making graphics effects.
    const VFX::GraphicsEffect* graphics = static_cast<const VFX::GraphicsEffect*>(made.GetRaw());
    EXPECT_EQ(graphics->GetName(), "tower_teleport");
    EXPECT_EQ(graphics->GetResourceName(), "test/boom");
    EXPECT_DOUBLE_EQ(graphics->GetDuration(), 3.0);
    EXPECT_DOUBLE_EQ(graphics->GetStartDelay(), 0.0);
    EXPECT_EQ(graphics->GetEntity(), nullptr);
    EXPECT_EQ(graphics->GetOwnTransform(), At(vector3(1.0f, 2.0f, 3.0f)));
    // CreateEffect only builds the effect. It has no state until the caller passes it to
    // AttachEffect.
    EXPECT_FALSE(made->IsWaiting() || made->IsPlaying() || made->IsFinished());
}

TEST_F(VfxServerTest, BankTakesTheHotspotColumnAndLoadsAgainAfterClose)
{
    // Hotspot stands second here, which shows that columns are found by their heading and not by
    // their position.
    nString file = this->WriteBank({ { "Name", "Hotspot", "File", "Timeout" }, { "smoke", "0.5", "test/boom", "4" } });
    this->vfxServer->LoadEffectBank(file);
    EXPECT_DOUBLE_EQ(this->vfxServer->FindEffect("smoke")->GetHotspotTime(), 0.5);
    // Only one bank can be loaded at a time. Close drops it, and after a new Open the same file
    // loads again.
    EXPECT_DEATH(this->vfxServer->LoadEffectBank(file), "!this->effectBank.isvalid\\(\\)");
    this->vfxServer->Close();
    EXPECT_EQ(this->vfxServer->GetEffectBank(), nullptr);
    this->vfxServer->Open();
    this->vfxServer->LoadEffectBank(file);
    EXPECT_NE(this->vfxServer->FindEffect("smoke"), nullptr);
}

TEST_F(VfxServerTest, BankRowsThatAreFatal)
{
    // a duplicate name is fatal even on a row without a file
    nString duplicate = this->WriteBank({ { "Name", "File", "Timeout" }, { "a", "test/boom", "1" }, { "a", "", "1" } });
    EXPECT_DEATH(this->vfxServer->LoadEffectBank(duplicate), "Effect exists already: a");
    nString noTimeout = this->WriteBank({ { "Name", "File", "Timeout" }, { "a", "test/boom", "0" } });
    // A bank row needs a timeout above 0, although an effect set up by hand may have a duration of
    // 0 and then runs on. Both fatal loads happen in child processes, so this process still has no
    // bank for the checks below.
    EXPECT_DEATH(this->vfxServer->LoadEffectBank(noTimeout), "duration > 0.0");
    // without a bank (the program goes on when the effect table is missing) nothing is found or made
    EXPECT_FALSE(this->vfxServer->CreateEffect("a", matrix44()).isvalid());
    EXPECT_EQ(this->vfxServer->FindEffect("a"), nullptr);
}

namespace
{
// One run of the timing test. The frame times count from the attach, and each is paired with the
// state expected after that frame.
struct TimingCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters
    // and digits.
    const char* name;
    double delay;
    // Brings the start forward: playing begins once delay minus hotspot has passed, for example
    // 2.0 - 0.5 = 1.5.
    double hotspot;
    double duration;
    std::vector<std::pair<double, const char*>> frames;
};

class VfxTimingTest : public VfxServerTest, public testing::WithParamInterface<TimingCase> {};

/// the effect's state as a word
const char*
State(const VFX::Effect* effect)
{
    // Finished is asked first, then playing, then waiting. An effect that was never attached is
    // none of these and gives "new".
    return effect->IsFinished() ? "finished" : (effect->IsPlaying() ? "playing" : (effect->IsWaiting() ? "waiting" : "new"));
}
} // namespace

TEST_P(VfxTimingTest, EffectWaitsPlaysAndFinishes)
{
    const TimingCase& c = GetParam();
    // The clock starts at 10.0, so a negative frame time can go back before the attach: -1.0
    // becomes 9.0.
    this->vfxServer->SetTime(10.0);
    Ptr<VFX::Effect> effect = this->Attach(c.delay, c.hotspot, c.duration);
    for (const auto& [time, state] : c.frames)
    {
        this->Frame(10.0 + time);
        EXPECT_STREQ(State(effect), state) << "at " << time;
    }
}

// Both limits are strict. A start due at 1.5 is still waiting at 1.5 and plays at 1.51, and a
// duration of 2.0 still plays at 2.0 and is finished at 2.01. The function at the end names each
// test after its case.
INSTANTIATE_TEST_SUITE_P(Cases, VfxTimingTest, testing::Values(
    // the peak falls on the end of the delay: playing from the first frame past 1.5 s
    TimingCase{ "DelayedByHotspot", 2.0, 0.5, 1.0, { { 1.0, "waiting" }, { 1.5, "waiting" }, { 1.51, "playing" },
                                                     { 2.5, "playing" }, { 2.52, "finished" } } },
    // the clock going back plays a waiting effect
    TimingCase{ "ClockBack", 2.0, 0.0, 1.0, { { -1.0, "playing" } } },
    // duration 0 runs on
    TimingCase{ "NoDuration", 0.0, 0.0, 0.0, { { 100.0, "playing" }, { 1000.0, "playing" } } },
    TimingCase{ "Duration", 0.0, 0.0, 2.0, { { 2.0, "playing" }, { 2.01, "finished" } } }),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

TEST_F(VfxServerTest, NoDelayPlaysInsideAttachAndFinishedEffectsGoAtTheEndOfTheFrame)
{
    this->vfxServer->SetTime(3.0);
    Ptr<VFX::Effect> first = this->Attach(0.0, 0.0, 1.0);
    // No frame has run yet, so the attach itself started the effect.
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_DOUBLE_EQ(first->GetPlayStartTime(), 3.0);
    Ptr<VFX::Effect> second = this->Attach(0.0, 0.0, 5.0);
    Ptr<VFX::Effect> third = this->Attach(0.0, 0.0, 1.0);
    // 1.5 has passed since 3.0, which ends the two effects of duration 1.0 but not the one of 5.0.
    // The finished ones lie on both sides of the remaining one, so the sweep has to erase before
    // and after an entry it keeps.
    this->Frame(4.5);
    EXPECT_EQ(this->vfxServer->GetActiveEffects().Size(), 1);
    EXPECT_EQ(this->vfxServer->GetActiveEffects()[0], second);
    EXPECT_EQ(this->Watched(), 1);
    // An effect that is waiting or playing may not be attached a second time.
    EXPECT_DEATH(this->vfxServer->AttachEffect(second), "!this->IsWaiting\\(\\) && !this->IsPlaying\\(\\)");
    EXPECT_DEATH(this->vfxServer->AttachEffect(nullptr), "0 != effect");
}

TEST_F(VfxServerTest, DeactivatedEntityEndsAWaitingEffect)
{
    Ptr<Game::Entity> entity = this->NewGameEntity(vector3(5.0f, 0.0f, 0.0f));
    Ptr<VFX::Effect> effect = VFX::Effect::Create();
    effect->SetEntity(entity);
    effect->SetStartDelay(10.0);
    effect->SetTransform(At(vector3(0.0f, 1.0f, 0.0f)));
    this->vfxServer->AttachEffect(effect);
    // The effect's own transform is combined with that of its entity: x = 5 comes from the entity,
    // y = 1 from the effect. Once the entity is inactive only the own part is left.
    EXPECT_EQ(effect->GetTransform().GetPosition().x, 5.0f);
    EXPECT_EQ(effect->GetTransform().GetPosition().y, 1.0f);
    entity->OnDeactivate();
    EXPECT_EQ(effect->GetTransform(), At(vector3(0.0f, 1.0f, 0.0f)));
    this->Frame(1.0);
    // Most of the delay of 10.0 is still to come at 1.0, so it is the inactive entity that ends
    // the effect, not the clock.
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_TRUE(this->vfxServer->GetActiveEffects().IsEmpty());
}

TEST_F(VfxServerTest, RemoveDuringTheFrameOnlyStopsAndTheSweepDropsIt)
{
    // A duration of 0 never runs out, so only a removal can finish this effect. It is attached
    // before its remover and so stands ahead of it in the list.
    Ptr<VFX::Effect> victim = this->Attach(0.0, 0.0, 0.0);
    Ptr<VfxTestClasses::RemovingEffect> remover = VfxTestClasses::RemovingEffect::Create();
    remover->victim = victim;
    this->vfxServer->AttachEffect(remover);
    Ptr<VFX::Effect> other = this->Attach(0.0, 0.0, 0.0);
    this->Frame(1.0);
    EXPECT_TRUE(victim->IsFinished());
    // The victim was only stopped during the frame and then dropped by the sweep at its end; the
    // other two keep their order.
    EXPECT_EQ(this->vfxServer->GetActiveEffects().Size(), 2);
    EXPECT_EQ(this->vfxServer->GetActiveEffects()[0].GetRaw(), remover.GetRaw());
    EXPECT_EQ(this->vfxServer->GetActiveEffects()[1], other);
    EXPECT_EQ(this->Watched(), 2);

    // outside the frame: stopped and erased at once; unknown effects are ignored
    this->vfxServer->RemoveEffect(other);
    EXPECT_TRUE(other->IsFinished());
    EXPECT_EQ(this->vfxServer->GetActiveEffects().Size(), 1);
    Ptr<VFX::Effect> stranger = VFX::Effect::Create();
    this->vfxServer->RemoveEffect(stranger);
    // An effect that was never attached is not even stopped.
    EXPECT_FALSE(stranger->IsFinished());
}
