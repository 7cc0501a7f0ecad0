//------------------------------------------------------------------------------
//  towerinputpropertytest.cc
//
//  The tower's controls on the match client's world with a settable time
//  and scripted input: charging and firing with the left button, the aim
//  reports of a moving mouse, the ammunition and reload keys, and charges
//  abandoned by disabling or by losing the focus.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "foundation/factory.h"
#include "input2/inputevent.h"
#include "kernel/ntimeserver.h"
#include "message/dispatcher.h"
#include "properties/ammolevels.h"
#include "properties/towerinputproperty.h"
#include "properties/towerproperty.h"
#include "properties/towersettransform.h"
#include "towergame/clientworld.h"
#include "towerhud.h"
#include "vfx/soundeffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>

using namespace NetMessage;

namespace
{
using Input2::InputEvent;

// The client runs against a scripted host, and the tests look at both ends: the charge, HUD and
// tower on this side, and the records that reach the peer on the other. Time stands still except
// where Frame sets it, so charges and report intervals can be worked out exactly.
class TowerInputTest : public ClientWorld
{
protected:
    void SetUp() override
    {
        ClientWorld::SetUp();
        this->inputServer->Open();
        // With the clock stopped, only the times given to Frame count, however long the test
        // really takes.
        nTimeServer::Instance()->StopTime();
        this->peer = &this->ConnectToScriptedHost();
        // The host's side of joining: the client becomes number 2 and belongs to team 1 of two
        // teams with one tower each.
        PlayerJoined joined;
        joined.header.clientId = 2;
        Deliver(&joined);
        TeamAssignment team;
        team.teamIndex = 1;
        team.teamSize = 1;
        team.numTeams = 2;
        Deliver(&team);
        // Delivered records only take effect when the client processes them, so this has to come
        // before the tower is made.
        this->client->ProcessMessages();
        // Whatever joining sent to the peer is thrown away, so that it is not counted by a test.
        this->Drain();

        this->tower = this->factoryManager->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
        // The name begins with the team index assigned above; the client is expected to find this
        // entity as its current tower.
        this->tower->SetString(Attr::Name, "1:0");
        this->input = Properties::TowerInputProperty::Create();
        // Attached before the entity enters the manager, so that the property goes through the
        // activation with the others.
        this->tower->AttachProperty(this->input);
        this->entityManager->AttachEntity(this->tower);
        Ptr<Message::TowerSetTransform> place = Message::TowerSetTransform::Create();
        place->SetTransform(At(5.0f, 0.0f, 0.0f));
        this->tower->GetDispatcher()->HandleMessage(place);
        // The request takes effect in the focus manager's frame below, and with it the tower gets
        // control.
        this->focusManager->SetInputFocusEntity(this->tower);
        this->focusManager->OnFrame();
    }
    void TearDown() override
    {
        // The test's references go first, while the input server is still open and the world still
        // stands.
        this->input = nullptr;
        this->tower = nullptr;
        this->inputServer->Close();
        ClientWorld::TearDown();
    }

    /// one entity frame at a time on an input frame carrying events
    void Frame(double t, std::initializer_list<InputEvent> events = {})
    {
        // The time is absolute, not a step, and the effects get the same value, so the two clocks
        // agree. Charging is measured between calls: 10.0 and then 10.5 make half a second.
        nTimeServer::Instance()->SetTime(t);
        this->effects.vfxServer->SetTime(t);
        this->effects.vfxServer->EndScene();
        // Events count only for the entity frame run before EndFrame. A held button is therefore a
        // frame without events after one with ButtonDown.
        this->inputServer->BeginFrame();
        for (const InputEvent& event : events)
        {
            this->inputServer->PutEvent(event);
        }
        this->entityManager->OnFrame();
        this->inputServer->EndFrame();
    }
    static InputEvent Button(InputEvent::Type type)
    {
        InputEvent event;
        event.SetType(type);
        event.SetButton(Input2::MouseButton::LeftButton);
        return event;
    }
    static InputEvent Key(Input2::Key::Code key)
    {
        InputEvent event;
        event.SetType(InputEvent::KeyDown);
        event.SetKey(key);
        return event;
    }
    static InputEvent Motion(float dx, float dy)
    {
        InputEvent event;
        event.SetType(InputEvent::MouseMotion);
        // The event's position field carries the movement of the mouse here, not a place on the
        // screen.
        event.SetAbsMousePos(vector2(dx, dy));
        return event;
    }
    /// read and drop what the peer got so far
    void Drain()
    {
        // Receive gives back an empty record once nothing more arrives, which ends the loop.
        while (!this->peer->Receive(100).empty())
        {
        }
    }
    /// the types of the records the peer got so far
    std::vector<int> Received()
    {
        std::vector<int> types;
        // Reading removes the records, so a second call returns only what came since. Only the
        // header is looked at, as it is the part that tells the type.
        for (std::vector<uint8_t> bytes = this->peer->Receive(200); !bytes.empty(); bytes = this->peer->Receive(200))
        {
            types.push_back(Read<NetMessageHeader>(bytes.data()).type);
        }
        return types;
    }
    Properties::TowerProperty* Tower() const
    {
        return static_cast<Properties::TowerProperty*>(this->tower->FindProperty(Properties::TowerProperty::RTTI));
    }
    void SetLevels(int explosive, int smoke, int flak)
    {
        // The levels are numbered by ammunition kind, 0 to 2, the same numbers that
        // GetCurrentAmmoKind returns and that keys 1 to 3 choose.
        Ptr<Message::AmmoLevels> levels = Message::AmmoLevels::Create();
        levels->SetLevel(0, explosive);
        levels->SetLevel(1, smoke);
        levels->SetLevel(2, flak);
        this->tower->GetDispatcher()->HandleMessage(levels);
    }
    /// the active "UI_No_Ammo" sounds at the tower, added to those seen before
    void CollectNoAmmoSounds(std::set<Ptr<VFX::Effect>>& seen) const
    {
        // An effect may be active over several frames. The set counts it once, and its pointers
        // keep the effects alive, so a later one cannot turn up at the address of an earlier one.
        const Util::Array<Ptr<VFX::Effect>>& active = VFX::VfxServer::Instance()->GetActiveEffects();
        for (IndexT i = 0; i < active.Size(); i++)
        {
            // The type is tested first, since the sound name can only be read after the cast to
            // SoundEffect.
            if (active[i]->IsA(VFX::SoundEffect::RTTI) && (active[i]->GetEntity() == this->tower.get()) &&
                (static_cast<VFX::SoundEffect*>(active[i].get())->GetSoundName() == "UI_No_Ammo"))
            {
                seen.insert(active[i]);
            }
        }
    }
    float Hud() const
    {
        return TowerHud::Instance()->firePowerDisplay;
    }

    // Not owned: it points to the peer that ConnectToScriptedHost returned.
    MatchPeer* peer = nullptr;
    Ptr<Game::Entity> tower;
    Ptr<Properties::TowerInputProperty> input;
};

TEST_F(TowerInputTest, TheFactoryMakesItByNameAsAnInputProperty)
{
    Ptr<Foundation::RefCounted> made = Foundation::Factory::Instance()->Create("Properties::TowerInputProperty");
    ASSERT_TRUE(made->IsA(Properties::TowerInputProperty::RTTI));
    EXPECT_EQ(Properties::TowerInputProperty::RTTI.GetParent(), &Properties::InputProperty::RTTI);
}

TEST_F(TowerInputTest, PowerIsTheTweakedChargeWithinZeroAndTheMaximum)
{
    // the world's tuning: tweak 30, maximum 100
    const std::pair<float, float> cases[] = { { -1.0f, 0.0f }, { 0.0f, 0.0f }, { 2.0f, 60.0f }, { 4.0f, 100.0f },
                                              { 10.0f, 100.0f } };
    // 2 × 30 = 60 lies within the range, while 4 × 30 = 120 is cut to 100. Negative charges give
    // 0, which matters as the charge is negative while no button is held.
    for (const auto& [charge, power] : cases)
    {
        EXPECT_FLOAT_EQ(this->input->PowerFromCharge(charge), power) << charge;
    }
}

TEST_F(TowerInputTest, TheFocusGivesTheTowerControlAndAHeldButtonChargesUntilItsRelease)
{
    EXPECT_EQ(this->client->GetCurrentTowerEntity(), this->tower.get());
    this->Drain();
    // Pressing the button only starts the charge; it grows from the next frame on.
    this->Frame(10.0, { Button(InputEvent::ButtonDown) });
    EXPECT_EQ(this->input->GetCharge(), 0.0f);
    // charge time modifier 1.5, tweak 30
    this->Frame(10.5);
    // 0.5 s × 1.5 = 0.75, and times the tweak of 30 this is the power of 22.5 on the HUD.
    EXPECT_FLOAT_EQ(this->input->GetCharge(), 0.75f);
    EXPECT_FLOAT_EQ(this->Hud(), 22.5f);
    // Nothing is sent to the host while the button is held; the shot goes out on release.
    EXPECT_TRUE(this->Received().empty());
    this->Frame(11.0, { Button(InputEvent::ButtonUp) });
    const Shot shot = this->peer->Expect<Shot>(NetMessageType::Shot);
    // One second of charging gives 1.0 × 1.5 × 30 = 45, and that is the length of the shot's
    // velocity.
    EXPECT_NEAR(vector3(shot.velocity[0], shot.velocity[1], shot.velocity[2]).Length(), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(this->Hud(), 45.0f);
    // The value found whenever no charge is running; the tests below see it again after an empty
    // or abandoned one.
    EXPECT_EQ(this->input->GetCharge(), -7.0f);

    // released in the frame charging began: power 0, raised to the minimum 20; the last shell
    this->Frame(12.5, { Button(InputEvent::ButtonDown), Button(InputEvent::ButtonUp) });
    const Shot quick = this->peer->Expect<Shot>(NetMessageType::Shot);
    EXPECT_NEAR(vector3(quick.velocity[0], quick.velocity[1], quick.velocity[2]).Length(), 20.0f, 1e-3f);
    // The HUD shows the power as charged, 0, and not the minimum the shot was raised to.
    EXPECT_EQ(this->Hud(), 0.0f);
    EXPECT_EQ(this->Tower()->GetAmmoCount(), 0);
}

TEST_F(TowerInputTest, AimReportsGoOutAtMostEveryFifthOfASecondAndOnlyWhileTheMouseMoves)
{
    this->Drain();
    const float yaw = this->Tower()->GetTargetYaw();
    // The 20 frames run from 10.0 to 10.95, and the mouse moves in each of them. Without the limit
    // there would be 20 reports instead of 4.
    for (int i = 0; i < 20; i++)
    {
        this->Frame(10.0 + 0.05 * i, { Motion(0.01f, 0.0f) });
    }
    EXPECT_NE(this->Tower()->GetTargetYaw(), yaw);
    const std::vector<int> moving = this->Received();
    EXPECT_EQ(std::count(moving.begin(), moving.end(), (int)NetMessageType::TowerAim), 4);
    // a pause sends nothing; the next move after it reports at once
    for (int i = 0; i < 10; i++)
    {
        this->Frame(11.0 + 0.05 * i);
    }
    EXPECT_TRUE(this->Received().empty());
    // More than a fifth of a second has passed since the last report, so this one is not held
    // back. A purely vertical movement counts as well.
    this->Frame(11.5, { Motion(0.0f, 0.01f) });
    // Compares the whole list: exactly one record and nothing besides the aim.
    EXPECT_EQ(this->Received(), std::vector<int>({ (int)NetMessageType::TowerAim }));
}

TEST_F(TowerInputTest, AnEmptyKindSaysSoEveryHeldFrameAndKeysSelectOnlyLoadedKinds)
{
    // The current kind, 0, has no shells, while the other two can still be chosen.
    this->SetLevels(0, 2, 2);
    this->Drain();
    std::set<Ptr<VFX::Effect>> sounds;
    this->Frame(10.0, { Button(InputEvent::ButtonDown) });
    // Collected after every frame, as a sound may have left the active list by the end.
    this->CollectNoAmmoSounds(sounds);
    this->Frame(10.5);
    this->CollectNoAmmoSounds(sounds);
    this->Frame(11.0, { Button(InputEvent::ButtonUp) });
    this->CollectNoAmmoSounds(sounds);
    // One new sound for each of the three frames: pressed, held and released.
    EXPECT_EQ(sounds.size(), 3u);
    EXPECT_EQ(this->input->GetCharge(), -7.0f);
    EXPECT_TRUE(this->Received().empty());

    this->Frame(11.1, { Key(Input2::Key::Key2) });
    EXPECT_EQ(this->Tower()->GetCurrentAmmoKind(), 1);
    this->Frame(11.2, { Key(Input2::Key::Key1) });
    EXPECT_EQ(this->Tower()->GetCurrentAmmoKind(), 1) << "no explosive shells left";

    // choosing another kind while charging starts the charge again
    this->Frame(12.0, { Button(InputEvent::ButtonDown) });
    // The charge begun at 12.0 is dropped in this frame while the button stays down.
    this->Frame(12.5, { Key(Input2::Key::Key3) });
    EXPECT_EQ(this->Tower()->GetCurrentAmmoKind(), 2);
    this->Frame(13.0);
    // The new charge begins with the frame at 13.0. Counted from the key press it would be 0.75,
    // and from the button press 1.5.
    EXPECT_EQ(this->input->GetCharge(), 0.0f);
}

TEST_F(TowerInputTest, TheReloadKeyReloadsAPartialLoad)
{
    // One shell of the current kind is left, so the tower could fire before the reload and the
    // check below means something.
    this->SetLevels(1, 2, 2);
    this->Drain();
    this->Frame(10.0, { Key(Input2::Key::R_Key) });
    EXPECT_FALSE(this->Tower()->CanFire());
    // the reload is reported
    this->peer->Expect<TowerState>(NetMessageType::TowerState);
}

TEST_F(TowerInputTest, DisablingOrLosingTheFocusAbandonsTheCharge)
{
    this->Drain();
    this->Frame(10.0, { Button(InputEvent::ButtonDown) });
    this->Frame(10.5);
    // Half a second of charge is lost here. The HUD keeps its 22.5; a charge running on to the
    // release would have shown 45.
    this->input->SetEnabled(false);
    this->Frame(11.0, { Button(InputEvent::ButtonUp) });
    // the HUD shows the power of the abandoned charge; nothing is fired
    EXPECT_FLOAT_EQ(this->Hud(), 22.5f);
    EXPECT_EQ(this->input->GetCharge(), -7.0f);
    EXPECT_TRUE(this->Received().empty());

    this->input->SetEnabled(true);
    // Enabling the input again does not bring the old charge back; a new press starts from 0 and
    // reaches 0.75 by 12.5.
    this->Frame(12.0, { Button(InputEvent::ButtonDown) });
    this->Frame(12.5);
    this->focusManager->SetInputFocusEntity(nullptr);
    this->focusManager->OnFrame();
    // losing the focus hands the raw charge on
    EXPECT_FLOAT_EQ(this->Hud(), 0.75f);
    EXPECT_FALSE(TowerHud::Instance()->AreBarsEnabled()) << "the tower lost control";
    this->Frame(13.0, { Button(InputEvent::ButtonUp) });
    // Only shots are counted, since giving up control may send other records.
    const std::vector<int> sent = this->Received();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), (int)NetMessageType::Shot), 0);
}
} // namespace
