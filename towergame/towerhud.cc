//------------------------------------------------------------------------------
//  towerhud.cc
//------------------------------------------------------------------------------
#include "towerhud.h"
#include "attrids/gameattrids.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "properties/towerproperty.h"
#include "vfx/vfxserver.h"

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
    if ((type >= 0) && (type <= 2))
    {
        nString arg;
        arg.Format("%d", type);
        Note(call, arg);
    }
}
} // namespace

//------------------------------------------------------------------------------
TowerHud*
TowerHud::Instance()
{
    static TowerHud instance;
    return &instance;
}

nString
TowerHud::GetGuiResourceName(const nString& name)
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    const float aspect = (float)mode.GetWidth() / (float)mode.GetHeight();
    return nString("gui/") + name + ((aspect < 1.4f) ? "_43" : "");
}

void
TowerHud::Open()
{
    Note("TowerHud::Open");
}

void
TowerHud::Close()
{
    Note("TowerHud::Close");
}

void
TowerHud::ClosePunkOutput()
{
    Note("TowerHud::ClosePunkOutput");
    this->punkNoticesAdded = 0;
    this->punkNoticesRemoved = 0;
}

void
TowerHud::Show()
{
    Note("TowerHud::Show");
}

void
TowerHud::Update()
{
    GameClient* client = GameClient::Instance();
    if (!client->HasBattleStarted())
    {
        return;
    }
    Game::Entity* tower = client->GetCurrentTowerEntity();
    if ((0 != tower) && tower->IsActive() && (0 != tower->FindProperty(Properties::TowerProperty::RTTI)))
    {
        tower->SetFloat(Attr::FirePowerBarStartAngle, this->firePowerBarStartAngle);
    }
    client->UpdateTeleportTimer();
}

void
TowerHud::TrimPunkOutput()
{
    if (this->punkNoticesRemoved > this->punkNoticesAdded - 4)
    {
        return;
    }
    nString key;
    key.Format("%d", this->punkNoticesRemoved);
    Note("TowerHud::TrimPunkOutput", key);
    this->punkNoticesRemoved++;
}

void
TowerHud::HideCrosshair()
{
    Note("TowerHud::HideCrosshair");
}

void
TowerHud::ShowCrosshair()
{
    Note("TowerHud::ShowCrosshair");
}

void
TowerHud::ShowAmmoNormal(int type)
{
    NoteAmmo("TowerHud::ShowAmmoNormal", type);
}

void
TowerHud::ShowAmmoChosen(int type)
{
    NoteAmmo("TowerHud::ShowAmmoChosen", type);
}

void
TowerHud::ShowAmmoEmpty(int type)
{
    NoteAmmo("TowerHud::ShowAmmoEmpty", type);
}

void
TowerHud::SetReloadBackgroundVisible(bool visible)
{
    this->reloadBackgroundVisible = visible;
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
}

void
TowerHud::StartBarMove(float goal)
{
    this->healthGoal = goal;
}

void
TowerHud::ArmFiveSecondTimer(bool on)
{
    this->punkCountdownActive = on;
}

void
TowerHud::ShowPunkedCountdown(int n)
{
    this->punkedCountdown = ((n >= 1) && (n <= 5)) ? n : 0;
}

bool
TowerHud::IsPunkedCountdownVisible() const
{
    return 0 != this->punkedCountdown;
}

void
TowerHud::UpdateHealthBar()
{
    Note("TowerHud::UpdateHealthBar");
}

void
TowerHud::ShowPunkNotice(const uint8_t* record)
{
    PunkNotice notice = Read<PunkNotice>(record);
    GameClient* client = GameClient::Instance();
    const vector4& killerColor = client->GetTeamColor(notice.killerColor);
    const vector4& victimColor = client->GetTeamColor(notice.victimColor);
    nString arg;
    arg.Format("%d %s %g %g %g punked %s %g %g %g", this->punkNoticesAdded, FieldText(notice.killerName).Get(),
               killerColor.x, killerColor.y, killerColor.z, FieldText(notice.victimName).Get(), victimColor.x,
               victimColor.y, victimColor.z);
    Note("TowerHud::ShowPunkNotice", arg);
    matrix44 mark;
    mark.SetPosition(vector3(notice.position[0], notice.position[1] + 10.0f, notice.position[2]));
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    vfx->AttachEffect(vfx->CreateEffect("punk_mark", mark));
    this->punkNoticesAdded++;
}

void
TowerHud::SetTeleportProgress(float progress)
{
    this->teleportProgress = progress;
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
}

vector2
TowerHud::GetCrosshairPosition() const
{
    return this->crosshairPosition;
}

void
TowerHud::SetFirePowerNeedleAngle(float angle)
{
    this->firePowerNeedleAngle = angle;
}

float
TowerHud::GetFirePowerNeedleAngle() const
{
    return this->firePowerNeedleAngle;
}
