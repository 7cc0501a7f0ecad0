//------------------------------------------------------------------------------
//  towerhud.cc
//------------------------------------------------------------------------------
#include "towerhud.h"
#include "attrids/gameattrids.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/ntimeserver.h"
#include "managers/focusmanager.h"
#include "mathlib/nmath.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "plaintext.h"
#include "properties/towerproperty.h"
#include "ui/canvas.h"
#include "ui/progressbar.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "ui/window.h"
#include "vfx/vfxserver.h"

#include <cmath>
#include <initializer_list>

using namespace NetMessage;

namespace
{
/// journal a HUD call with an argument
void
Note(const char* call, const nString& arg = nString())
{
    if (arg.IsEmpty())
    {
        Foundation::CallLog::Record(call);
    }
    else
    {
        Foundation::CallLog::Record(call, arg);
    }
}

/// journal a HUD call about an ammunition kind; nothing for other kinds
void
NoteAmmo(const char* call, int type)
{
    // ShowAmmoIcon ignores the same kinds, so the journal lists no icon call that was without
    // effect for its kind.
    if ((type >= 0) && (type <= 2))
    {
        nString arg;
        arg.Format("%d", type);
        Note(call, arg);
    }
}
/// the icons of an ammunition kind, indexed by kind, then normal, chosen, empty
const char* const AmmoIconNames[3][3] = {
    { "ProjectileExplodingNormal", "ProjectileExplodingChosen", "ProjectileExplodingEmpty" },
    { "ProjectileSmokeNormal", "ProjectileSmokeChosen", "ProjectileSmokeEmpty" },
    { "ProjectileFlakNormal", "ProjectileFlakChosen", "ProjectileFlakEmpty" },
};
const char* const AmmoCountNames[3] = { "ProjectileExploding", "ProjectileSmoke", "ProjectileFlak" };
// The order matches the columns of AmmoIconNames, and the loops over the icons run from Normal to
// Empty. A new state has to fit both.
enum AmmoIcon
{
    Normal = 0,
    Chosen,
    Empty,
};
/// the fire-power display at rest
const float FirePowerIdle = -7.0f;
/// the health bar's smoothing: step size in seconds and gain
const float HealthStep = 0.0001f;
// At 0.0001 s a step, a frame of 16 ms takes about 160 steps, which UpdateHealthBar saves once the
// goal is met.
const float HealthGain = -7.0f;

/// the element's transform with its rotation turned about z by an angle, its position kept
matrix44
TurnedAboutZ(const matrix44& m, float angle)
{
    // Turning the complete matrix would also swing its position around the origin, so the position
    // is taken out first and put back afterwards.
    matrix44 turned = m;
    const vector3 position = turned.GetPosition();
    turned.SetPosition(vector3(0.0f, 0.0f, 0.0f));
    turned.RotateZ(angle);
    turned.SetPosition(position);
    return turned;
}
} // namespace

//------------------------------------------------------------------------------
TowerHud*
TowerHud::Instance()
{
    // Built at the first call and kept until the program ends; the windows come and go through
    // Open, Close and ClosePunkOutput.
    static TowerHud instance;
    return &instance;
}

TowerHud::TowerHud() = default;

nString
TowerHud::GetGuiResourceName(const nString& name)
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    // The cast comes before the division, as whole numbers would turn 1280 / 800 into 1. That mode
    // gives 1.6 and the plain name; 1024 x 768 gives 1.33, below 1.4, and the name with "_43".
    const float aspect = (float)mode.GetWidth() / (float)mode.GetHeight();
    return nString("gui/") + name + ((aspect < 1.4f) ? "_43" : "");
}

// Can be called again at any time: a window that exists is left as it is. After Close only the HUD
// window is rebuilt, because the punk notices have a window of their own that Close does not
// touch.
void
TowerHud::Open()
{
    Note("TowerHud::Open");
    if (!this->hudWindow.isvalid())
    {
        this->hudWindow = UI::Window::Create();
        this->hudWindow->SetResource(GetGuiResourceName("tower_ui"));
        this->hudWindow->Open();
        // The elements are looked up in the window's canvas, so the window has to be open by now.
        this->BindHudElements();
    }
    if (!this->punkOutputWindow.isvalid())
    {
        this->punkOutputWindow = UI::Window::Create();
        this->punkOutputWindow->SetResource(GetGuiResourceName("punkoutput"));
        this->punkOutputWindow->Open();
        UI::Canvas* canvas = this->punkOutputWindow->GetCanvas();
        n_assert(0 != canvas);
        this->killerView = static_cast<UI::TextView*>(canvas->FindChildElement("Killer"));
        this->punkedView = static_cast<UI::TextView*>(canvas->FindChildElement("Punked"));
        this->victimView = static_cast<UI::TextView*>(canvas->FindChildElement("Victim"));
        n_assert(this->killerView.isvalid() && this->punkedView.isvalid() && this->victimView.isvalid());
    }
}

// The element pointers are dropped with the window. The setters test them, so they can still be
// called while the HUD is closed and then just remember their value.
void
TowerHud::Close()
{
    Note("TowerHud::Close");
    if (this->hudWindow.isvalid() && this->hudWindow->IsOpen())
    {
        this->hudWindow->Close();
        this->hudWindow = nullptr;
        for (Ptr<UI::Element>& digit : this->punkedCountdown)
        {
            digit = nullptr;
        }
        this->crosshair = nullptr;
        this->reloadBackground = nullptr;
        this->firePowerBar = nullptr;
        this->teleportBar = nullptr;
        this->teleportGlow = nullptr;
        this->healthLevelBar = nullptr;
        this->reloadBar = nullptr;
        for (int type = 0; type < 3; type++)
        {
            this->ammoCountLabels[type] = nullptr;
            for (Ptr<UI::Element>& icon : this->ammoIcons[type])
            {
                icon = nullptr;
            }
        }
    }
}

void
TowerHud::ClosePunkOutput()
{
    Note("TowerHud::ClosePunkOutput");
    if (this->punkOutputWindow.isvalid())
    {
        if (this->punkOutputWindow->IsOpen())
        {
            this->punkOutputWindow->Close();
        }
        this->punkOutputWindow = nullptr;
        this->killerView = nullptr;
        this->punkedView = nullptr;
        this->victimView = nullptr;
    }
    // Notice keys are these counters written as text. A new window starts empty, so both go back
    // to 0 together; otherwise TrimPunkOutput would ask for rows that do not exist.
    this->punkNoticesAdded = 0;
    this->punkNoticesRemoved = 0;
}

void
TowerHud::Show()
{
    Note("TowerHud::Show");
    if (this->hudWindow.isvalid())
    {
        this->hudWindow->Show();
    }
}

// Runs once a frame and does nothing before the battle starts. The tower may be missing or
// inactive; the needle then returns to rest, while the countdown, the notices and the health bar
// carry on.
void
TowerHud::Update()
{
    GameClient* client = GameClient::Instance();
    if (!client->HasBattleStarted())
    {
        return;
    }
    Game::Entity* tower = client->GetCurrentTowerEntity();
    Properties::TowerProperty* towerProperty = nullptr;
    if ((0 != tower) && tower->IsActive())
    {
        towerProperty = static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
        if (towerProperty)
        {
            tower->SetFloat(Attr::FirePowerBarStartAngle, this->firePowerBarStartAngle);
        }
    }
    client->UpdateTeleportTimer();
    // A fire power lasts two updates unless it is renewed. From 0.5, the first passes 0.5 on and
    // leaves -4.5, the second passes -4.5 and leaves -9.5, and the third restores the needle and
    // goes back to -7.
    if (this->firePowerDisplay > -6.0f)
    {
        if (towerProperty)
        {
            towerProperty->ShowFirePower(this->firePowerDisplay);
        }
        else
        {
            this->RestoreFirePowerBar();
        }
        this->firePowerDisplay -= 5.0f;
    }
    else if ((this->firePowerDisplay < -6.0f) || !towerProperty)
    {
        this->RestoreFirePowerBar();
        this->firePowerDisplay = FirePowerIdle;
    }
    // The reload bar belongs to the current tower's view, so it is emptied while the camera
    // follows something else.
    if (Managers::FocusManager::Instance()->GetCameraFocusEntity() != tower)
    {
        this->SetReloadProgress(0.0f);
    }
    if (this->punkCountdownActive)
    {
        // Adding 1 before the cast rounds the remaining time up: 4.2 s shows 5 and 0.3 s shows 1.
        // Exactly 5 s gives 6 and a time that has run out gives 0 or less, both of which show no
        // digit.
        this->ShowPunkedCountdown((int)(this->punkEndTime - nTimeServer::Instance()->GetTime() + 1.0));
    }
    else if (this->IsPunkedCountdownVisible())
    {
        // Disarming the timer does not hide the digit itself; the next update does it here.
        this->ShowPunkedCountdown(0);
    }
    this->TrimPunkOutput();
    this->UpdateHealthBar();
}

void
TowerHud::TrimPunkOutput()
{
    // Keeps the newest three notices. With 4 added and 0 removed the test is 0 > 0, so key "0"
    // goes; with 3 added it is 0 > -1 and nothing happens. One notice leaves per update, so a
    // burst of 6 takes three updates.
    if (this->punkNoticesRemoved > this->punkNoticesAdded - 4)
    {
        return;
    }
    nString key;
    key.Format("%d", this->punkNoticesRemoved);
    Note("TowerHud::TrimPunkOutput", key);
    for (UI::TextView* view : { this->killerView.GetRaw(), this->punkedView.GetRaw(), this->victimView.GetRaw() })
    {
        if (view)
        {
            // The three views share one key per notice, so killer, verb and victim disappear as
            // one row.
            view->RemoveItem(key);
        }
    }
    this->punkNoticesRemoved++;
}

void
TowerHud::HideCrosshair()
{
    Note("TowerHud::HideCrosshair");
    if (this->crosshair.isvalid())
    {
        this->crosshair->SetVisible(false);
    }
}

void
TowerHud::ShowCrosshair()
{
    Note("TowerHud::ShowCrosshair");
    if (this->crosshair.isvalid())
    {
        this->crosshair->SetVisible(true);
    }
}

bool
TowerHud::IsCrosshairShown() const
{
    return this->crosshair.isvalid() && this->crosshair->IsVisible();
}

void
TowerHud::ShowAmmoNormal(int type)
{
    NoteAmmo("TowerHud::ShowAmmoNormal", type);
    this->ShowAmmoIcon(type, Normal);
}

void
TowerHud::ShowAmmoChosen(int type)
{
    NoteAmmo("TowerHud::ShowAmmoChosen", type);
    this->ShowAmmoIcon(type, Chosen);
}

void
TowerHud::ShowAmmoEmpty(int type)
{
    NoteAmmo("TowerHud::ShowAmmoEmpty", type);
    this->ShowAmmoIcon(type, Empty);
}

void
TowerHud::SetReloadBackgroundVisible(bool visible)
{
    // The flag is kept apart from the element so that the getter also answers without a HUD
    // window. BindHudElements sets it back to false.
    this->reloadBackgroundVisible = visible;
    if (this->reloadBackground.isvalid())
    {
        this->reloadBackground->SetVisible(visible);
    }
}

bool
TowerHud::IsReloadBackgroundVisible() const
{
    return this->reloadBackgroundVisible;
}

void
TowerHud::SetAmmoCount(int type, int count)
{
    nString arg;
    arg.Format("%d %d", type, count);
    Note("TowerHud::SetAmmoCount", arg);
    // Other kinds are journalled but have no label, and the test also keeps the index inside the
    // array.
    if ((type >= 0) && (type <= 2) && this->ammoCountLabels[type].isvalid())
    {
        nString text;
        text.Format("%d", count);
        this->ammoCountLabels[type]->SetText(text);
    }
}

void
TowerHud::StartBarMove(float goal)
{
    // a tower hit below zero health (or one of no health) must not push the bar out of 0..1
    this->healthGoal = std::isnan(goal) ? 0.0f : Math::Clamp(goal, 0.0f, 1.0f);
    // The move starts from what the bar displays, so a new goal in mid-move causes no jump.
    // Without a HUD the loop's last state stands in for the bar.
    const float shown =
        this->healthLevelBar.isvalid() ? this->healthLevelBar->GetProgress() : this->healthLoop.GetState().x;
    // Resetting to the current time matters: the loop would otherwise also count the time since
    // its last update and leap towards the goal.
    this->healthLoop.Reset(nTimeServer::Instance()->GetTime(), HealthStep, HealthGain, vector3(shown, 0.0f, 0.0f));
    this->healthLoop.SetGoal(vector3(this->healthGoal, 0.0f, 0.0f));
}

// Arming again restarts the five seconds. The countdown stays armed after they have run out,
// showing no digit, until it is switched off.
void
TowerHud::ArmFiveSecondTimer(bool on)
{
    this->punkCountdownActive = on;
    if (on)
    {
        this->punkEndTime = nTimeServer::Instance()->GetTime() + 5.0;
    }
}

void
TowerHud::ShowPunkedCountdown(int n)
{
    // A number outside 1 to 5 becomes 0, which matches no digit in the loop and so hides them all.
    this->punkedCountdownShown = ((n >= 1) && (n <= 5)) ? n : 0;
    for (int digit = 1; digit <= 5; digit++)
    {
        if (this->punkedCountdown[digit - 1].isvalid())
        {
            this->punkedCountdown[digit - 1]->SetVisible(digit == this->punkedCountdownShown);
        }
    }
}

bool
TowerHud::IsPunkedCountdownVisible() const
{
    return 0 != this->punkedCountdownShown;
}

void
TowerHud::UpdateHealthBar()
{
    // An exact comparison: while the state differs from the goal at all, the loop goes on and the
    // bar is written again.
    if (this->healthGoal == this->healthLoop.GetState().x)
    {
        return;
    }
    this->healthLoop.Update(nTimeServer::Instance()->GetTime());
    if (this->healthLevelBar.isvalid())
    {
        this->healthLevelBar->SetProgress(this->healthLoop.GetState().x);
    }
}

// The record must hold a whole PunkNotice, since no length comes with it. The notice becomes one
// row across the three views and a mark in the world above the reported position.
void
TowerHud::ShowPunkNotice(const uint8_t* record)
{
    PunkNotice notice = Read<PunkNotice>(record);
    GameClient* client = GameClient::Instance();
    const vector4& killerColor = client->GetTeamColor(notice.killerColor);
    const vector4& victimColor = client->GetTeamColor(notice.victimColor);
    nString arg;
    // The FieldText temporaries live until the end of this statement, so the pointers from Get()
    // stay valid while Format reads them.
    arg.Format("%d %s %g %g %g punked %s %g %g %g", this->punkNoticesAdded, FieldText(notice.killerName).Get(),
               killerColor.x, killerColor.y, killerColor.z, FieldText(notice.victimName).Get(), victimColor.x,
               victimColor.y, victimColor.z);
    Note("TowerHud::ShowPunkNotice", arg);
    nString key;
    key.Format("%d", this->punkNoticesAdded);
    this->AppendPunkLine(this->killerView.GetRaw(), Tarnhold::PlainText::FromPeer(FieldText(notice.killerName)), killerColor, key);
    this->AppendPunkLine(this->punkedView.GetRaw(), "punked", vector4(0.0f, 0.0f, 0.0f, 1.0f), key);
    this->AppendPunkLine(this->victimView.GetRaw(), Tarnhold::PlainText::FromPeer(FieldText(notice.victimName)), victimColor, key);
    matrix44 mark;
    mark.SetPosition(vector3(notice.position[0], notice.position[1] + 10.0f, notice.position[2]));
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    Ptr<VFX::Effect> effect = vfx->CreateEffect("punk_mark", mark);
    if (effect.isvalid())
    {
        vfx->AttachEffect(effect);
    }
    // Counted last, because the key above must be the number before the increase: the first notice
    // gets "0", the first key TrimPunkOutput removes. A notice counts even when the punk window is
    // closed or no effect was created.
    this->punkNoticesAdded++;
}

void
TowerHud::SetTeleportProgress(float progress)
{
    this->teleportProgress = progress;
    if (this->teleportBar.isvalid())
    {
        this->teleportBar->SetProgress(progress);
    }
}

float
TowerHud::GetTeleportProgress() const
{
    return this->teleportProgress;
}

void
TowerHud::SetTeleportGlowVisible(bool visible)
{
    this->teleportGlowVisible = visible;
    if (this->teleportGlow.isvalid())
    {
        this->teleportGlow->SetVisible(visible);
    }
}

bool
TowerHud::IsTeleportGlowVisible() const
{
    return this->teleportGlowVisible;
}

void
TowerHud::SetReloadProgress(float progress)
{
    this->reloadProgress = progress;
    // an unchanged bar is left alone: a write marks the GUI for a redraw
    if (this->reloadBar.isvalid() && ((progress != this->reloadBar->GetProgress()) ||
                                      (this->reloadBar->IsVisible() != (0.0f != progress))))
    {
        // The visibility test above also lets a write through when the progress is right but the
        // bar is, say, still visible at 0.
        this->reloadBar->SetProgress(progress);
    }
}

float
TowerHud::GetReloadProgress() const
{
    return this->reloadProgress;
}

void
TowerHud::SetBarsEnabled(bool enabled)
{
    this->barsEnabled = enabled;
    // The element type is spelled out because the pointers have different types, from which a
    // plain braced list could not deduce one.
    for (UI::Element* bar : std::initializer_list<UI::Element*>{ this->reloadBar.GetRaw(), this->firePowerBar.GetRaw(),
                                                                 this->healthLevelBar.GetRaw() })
    {
        if (bar)
        {
            bar->SetEnabled(enabled);
        }
    }
}

bool
TowerHud::AreBarsEnabled() const
{
    return this->barsEnabled;
}

void
TowerHud::SetCrosshairPosition(float x, float y)
{
    this->crosshairPosition.Set(x, y);
    if (this->crosshair.isvalid())
    {
        this->crosshair->SetScreenCenter(this->crosshairPosition);
    }
}

vector2
TowerHud::GetCrosshairPosition() const
{
    return this->crosshairPosition;
}

// The edges count as inside, widened by 0.001 to absorb rounding: with a left edge at 0.48, an x
// of 0.4795 is still on the crosshair. Without a HUD window no position is.
bool
TowerHud::IsOnCrosshair(const vector2& position) const
{
    if (!this->crosshair.isvalid())
    {
        return false;
    }
    const float tolerance = 0.001f;
    const rectangle& r = this->crosshair->GetScreenRect();
    return (position.x >= r.v0.x - tolerance) && (position.x <= r.v1.x + tolerance) &&
           (position.y >= r.v0.y - tolerance) && (position.y <= r.v1.y + tolerance);
}

void
TowerHud::SetFirePowerNeedleAngle(float angle)
{
    // The angle alone does not decide: after RestoreFirePowerBar the old angle is still stored
    // while the needle stands at rest, so the same angle has to be applied again.
    if (!this->firePowerBarAtRest && (angle == this->firePowerNeedleAngle))
    {
        return;
    }
    this->firePowerNeedleAngle = angle;
    if (this->firePowerBar.isvalid())
    {
        // The turn starts from the stored rest transform, not the current one, so rounding cannot
        // build up. With a start angle of 0.5, an angle of 0.8 turns the needle by 0.3.
        this->firePowerBar->SetTransform(
            TurnedAboutZ(this->firePowerBarRestTransform, angle - this->firePowerBarStartAngle));
        this->firePowerBarAtRest = false;
    }
}

float
TowerHud::GetFirePowerNeedleAngle() const
{
    return this->firePowerNeedleAngle;
}

// Needs the freshly opened window, whose elements are still as the resource defines them. The
// casts are not checked at run time, so the resource must give each name the element type expected
// here.
void
TowerHud::BindHudElements()
{
    this->reloadBar = static_cast<UI::ProgressBar*>(this->HudElement("ReloadBar"));
    this->firePowerBar = this->HudElement("FirePowerBar");
    this->crosshair = this->HiddenHudElement("Crosshair");
    for (int digit = 0; digit < 5; digit++)
    {
        nString name;
        name.Format("Punked%d", digit + 1);
        this->punkedCountdown[digit] = this->HudElement(name.Get());
    }
    this->reloadBackground = this->HiddenHudElement("ReloadBG");
    this->reloadBackgroundVisible = false;
    // The icon is only hidden; no pointer to it is kept.
    this->HiddenHudElement("PunkedIcon");
    for (int type = 0; type < 3; type++)
    {
        this->ammoCountLabels[type] = static_cast<UI::TextLabel*>(this->HudElement(AmmoCountNames[type]));
    }
    for (int type = 0; type < 3; type++)
    {
        for (int icon = Normal; icon <= Empty; icon++)
        {
            this->ammoIcons[type][icon] = this->HudElement(AmmoIconNames[type][icon]);
        }
    }
    // Has to follow the loop that binds the icons, as ShowAmmoIcon skips those that are not set.
    for (int type = 0; type < 3; type++)
    {
        this->ShowAmmoNormal(type);
    }
    for (const Ptr<UI::TextLabel>& label : this->ammoCountLabels)
    {
        label->SetText("0");
    }
    this->ShowPunkedCountdown(0);
    this->teleportBar = static_cast<UI::ProgressBar*>(this->HudElement("TeleportBar"));
    this->teleportProgress = this->teleportBar->GetProgress();
    this->reloadProgress = this->reloadBar->GetProgress();
    this->teleportGlow = this->HiddenHudElement("TeleportGlow");
    this->teleportGlowVisible = false;
    this->healthLevelBar = static_cast<UI::ProgressBar*>(this->HudElement("HealthLevelBar"));
    // Comes after the health bar is bound, so the move to 0 starts from the progress the new bar
    // shows.
    this->StartBarMove(0.0f);
    this->StoreFirePowerRest();
}

UI::Element*
TowerHud::HudElement(const char* name) const
{
    UI::Canvas* canvas = this->hudWindow->GetCanvas();
    n_assert(0 != canvas);
    UI::Element* element = canvas->FindChildElement(name);
    // A name missing from the resource stops here with that name as the message, so the callers
    // use the result without a test.
    n_assert2(0 != element, name);
    return element;
}

UI::Element*
TowerHud::HiddenHudElement(const char* name) const
{
    UI::Element* element = this->HudElement(name);
    element->SetVisible(false);
    return element;
}

void
TowerHud::StoreFirePowerRest()
{
    // Must run before anything turns the bar, because this transform is the base of later turns
    // and what RestoreFirePowerBar puts back.
    this->firePowerBarRestTransform = this->firePowerBar->GetTransform();
    this->firePowerBarAtRest = true;
    this->firePowerBarStartAngle =
        vector3::Angle(this->firePowerBarRestTransform.GetYAxis(), vector3(0.0f, 1.0f, 0.0f));
    // The angle between two vectors has no sign, so the x axis supplies it: for a bar turned
    // clockwise by 30 degrees that axis points downwards, and about 0.52 becomes -0.52.
    if (this->firePowerBarRestTransform.GetXAxis().y < 0.0f)
    {
        this->firePowerBarStartAngle = -this->firePowerBarStartAngle;
    }
}

void
TowerHud::RestoreFirePowerBar()
{
    // Update calls this in each idle frame; the flag limits it to one write after the needle has
    // moved.
    if (this->firePowerBar.isvalid() && !this->firePowerBarAtRest)
    {
        this->firePowerBar->SetTransform(this->firePowerBarRestTransform);
        this->firePowerBarAtRest = true;
    }
}

void
TowerHud::ShowAmmoIcon(int type, int shown)
{
    if ((type < 0) || (type > 2))
    {
        return;
    }
    for (int icon = Normal; icon <= Empty; icon++)
    {
        if (this->ammoIcons[type][icon].isvalid())
        {
            // Showing one icon hides the other two of its kind, so the three states exclude each
            // other.
            this->ammoIcons[type][icon]->SetVisible(icon == shown);
        }
    }
}

void
TowerHud::AppendPunkLine(UI::TextView* view, const nString& text, const vector4& color, const nString& key)
{
    // The view is null while the punk window is closed, and the line is then dropped.
    if (view)
    {
        view->AppendText(text, color, key, true);
    }
}
