// Minimal: no windows or GUI elements yet; the teleport bar's progress, the glow's visibility, the reload bar's progress, the bars' switch, the crosshair's position, the fire-power needle's angle, the countdown digit and the reload background are kept as values, the ammunition counts are journaled, Update runs only the battle check, the tower's start angle and the teleport timer, the countdown has no end time and no health smoothing runs; the other operations store their values or journal.
#pragma once
//------------------------------------------------------------------------------
//  TowerHud
//
//  The battle HUD: reload, fire power, health, ammunition, the teleport bar
//  and the punk notices.
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "util/nstring.h"

#include <cstdint>

class TowerHud
{
public:
    /// the instance, constructed on first use
    static TowerHud* Instance();
    /// the GUI resource of a window for the display's aspect: "gui/<name>_43" below 1.4, else "gui/<name>"
    static nString GetGuiResourceName(const nString& name);

    /// open the HUD and the punk output
    void Open();
    /// close the HUD
    void Close();
    /// close the punk output and forget its notices
    void ClosePunkOutput();
    /// show the HUD
    void Show();
    /// the per-frame update
    void Update();
    /// drop the oldest punk notice beyond three
    void TrimPunkOutput();
    /// hide the crosshair
    void HideCrosshair();
    /// show the crosshair
    void ShowCrosshair();
    /// the normal icon of an ammunition kind
    void ShowAmmoNormal(int type);
    /// the chosen icon of an ammunition kind
    void ShowAmmoChosen(int type);
    /// the empty icon of an ammunition kind
    void ShowAmmoEmpty(int type);
    /// move the health bar toward a fraction 0..1
    void StartBarMove(float goal);
    /// start or stop the five-second countdown
    void ArmFiveSecondTimer(bool on);
    /// show the countdown digit n (1 to 5), none for other values
    void ShowPunkedCountdown(int n);
    /// true while a countdown digit shows
    bool IsPunkedCountdownVisible() const;
    /// advance the health bar
    void UpdateHealthBar();
    /// show or hide the reload bar's background
    void SetReloadBackgroundVisible(bool visible);
    /// true while the reload bar's background shows
    bool IsReloadBackgroundVisible() const;
    /// write the count of an ammunition kind into its label
    void SetAmmoCount(int type, int count);
    /// show a received PunkNotice record
    void ShowPunkNotice(const uint8_t* record);

    /// set the teleport bar's progress 0..1
    void SetTeleportProgress(float progress);
    /// the teleport bar's progress
    float GetTeleportProgress() const;
    /// show or hide the teleport glow
    void SetTeleportGlowVisible(bool visible);
    /// true while the teleport glow shows
    bool IsTeleportGlowVisible() const;
    /// set the reload bar's progress 0..1
    void SetReloadProgress(float progress);
    /// the reload bar's progress
    float GetReloadProgress() const;
    /// enable or disable the reload, fire-power and health bars
    void SetBarsEnabled(bool enabled);
    /// true while the tower bars are enabled
    bool AreBarsEnabled() const;
    /// move the crosshair's centre to a screen position 0..1
    void SetCrosshairPosition(float x, float y);
    /// the crosshair's centre
    vector2 GetCrosshairPosition() const;
    /// turn the fire-power needle to an angle in radians
    void SetFirePowerNeedleAngle(float angle);
    /// the fire-power needle's angle
    float GetFirePowerNeedleAngle() const;

    double punkEndTime = 0.0;
    float healthGoal = 0.0f;
    float firePowerDisplay = -7.0f;
    bool punkCountdownActive = false;
    float firePowerBarStartAngle = 0.0f;
    int32_t punkNoticesAdded = 0;
    int32_t punkNoticesRemoved = 0;

private:
    /// not open
    TowerHud() = default;

    float teleportProgress = 0.0f;
    bool teleportGlowVisible = false;
    float reloadProgress = 0.0f;
    bool barsEnabled = false;
    vector2 crosshairPosition;
    float firePowerNeedleAngle = 0.0f;
    bool reloadBackgroundVisible = false;
    int punkedCountdown = 0;
};
