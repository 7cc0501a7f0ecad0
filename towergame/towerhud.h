#pragma once
//------------------------------------------------------------------------------
//  TowerHud
//
//  The battle HUD: reload, fire power, health, ammunition, the teleport bar
//  and the punk notices.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector2.h"
#include "util/nstring.h"
#include "util/vectorfeedbackloop.h"

#include <cstdint>

namespace UI
{
class Element;
class ProgressBar;
class TextLabel;
class TextView;
class Window;
} // namespace UI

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
    /// true when the crosshair is bound and visible
    bool IsCrosshairShown() const;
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
    /// true when a screen position lies on the bound crosshair, borders widened by 0.001
    bool IsOnCrosshair(const vector2& position) const;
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
    TowerHud();
    /// bind the elements of a freshly opened "tower_ui" and put them in their start state
    void BindHudElements();
    /// a named element of the HUD window's canvas; it must exist
    UI::Element* HudElement(const char* name) const;
    /// a named element of the HUD window's canvas, hidden
    UI::Element* HiddenHudElement(const char* name) const;
    /// store the fire-power needle's rest transform and its signed angle from up
    void StoreFirePowerRest();
    /// put the fire-power needle back to its rest transform
    void RestoreFirePowerBar();
    /// show one of the three icons of an ammunition kind
    void ShowAmmoIcon(int type, int shown);
    /// append one line of a punk notice to a view
    void AppendPunkLine(UI::TextView* view, const nString& text, const vector4& color, const nString& key);

    Ptr<UI::Element> punkedCountdown[5];
    Ptr<UI::Element> crosshair;
    Ptr<UI::Element> reloadBackground;
    Ptr<UI::Element> firePowerBar;
    Ptr<UI::ProgressBar> teleportBar;
    Ptr<UI::Element> teleportGlow;
    Ptr<UI::ProgressBar> healthLevelBar;
    VectorFeedbackLoop healthLoop;
    Ptr<UI::ProgressBar> reloadBar;
    Ptr<UI::TextLabel> ammoCountLabels[3];
    /// per ammunition kind: the normal, chosen and empty icons
    Ptr<UI::Element> ammoIcons[3][3];
    Ptr<UI::Window> hudWindow;
    matrix44 firePowerBarRestTransform;
    Ptr<UI::Window> punkOutputWindow;
    Ptr<UI::TextView> killerView;
    Ptr<UI::TextView> punkedView;
    Ptr<UI::TextView> victimView;

    float teleportProgress = 0.0f;
    bool teleportGlowVisible = false;
    float reloadProgress = 0.0f;
    bool barsEnabled = false;
    vector2 crosshairPosition;
    float firePowerNeedleAngle = 0.0f;
    /// true while the fire-power needle shows its rest transform
    bool firePowerBarAtRest = false;
    bool reloadBackgroundVisible = false;
    int punkedCountdownShown = 0;
};
