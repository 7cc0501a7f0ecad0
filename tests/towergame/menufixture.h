#pragma once
//------------------------------------------------------------------------------
//  MenuTest
//
//  The started game over the fixture project with the menu entered on a
//  stopped engine time: clicks raise the event of a named element of the
//  topmost open window that has one, keys and characters go through the
//  input server, and a frame runs the menu once.
//------------------------------------------------------------------------------
#include "gamestate_menu.h"
#include "input2/key.h"
#include "mathlib/vector2.h"
#include "tarnholdproject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UI
{
class Element;
class Slider;
}

class MenuTest : public TarnholdProjectTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// open the game on the engine time 0, stopped
    void OpenGame();
    /// open the game and enter the menu
    void StartMenu();
    /// the menu state
    Tarnhold::GameState_Menu* Menu() const;
    /// one frame of the menu; the state it returns
    std::string Frame() const;
    /// one frame of the current state, entering the state it returns as the main loop does; the current state
    std::string Step() const;
    /// queue a window message for the game window, as the system delivers it
    static void PostToGameWindow(uint32_t message, uint64_t wParam);
    /// the named element of the topmost open window that has one, or null
    static UI::Element* Element(const char* name);
    /// raise a button's event, then run a frame; the state it returns
    std::string Click(const char* name) const;
    /// raise an event from the page's canvas, then run a frame; the state it returns
    std::string Raise(const char* event) const;
    /// a key going down and up before the next frame
    static void Press(Input2::Key::Code key);
    /// a character typed before the next frame
    static void Type(char c);
    /// the left mouse button released before the next frame
    static void ReleaseLeftButton();
    /// the mouse moved to a screen position (0..1) and the left button pressed and released there
    static void ClickAt(const vector2& position);
    /// the resources of the open windows, in the order they were opened
    static std::vector<std::string> OpenResources();
    /// true while a window whose resource contains a text is open
    static bool IsWindowOpen(const char* resource);
    /// the texts of a text view's items, as a column of lines; empty without the view
    static std::vector<std::string> Column(const char* name);
    /// the text of a text entry or text label of the page
    static std::string Text(const char* name);
    /// set the text of a text entry of the page
    static void SetText(const char* name, const char* text);
    /// from the title page to the main menu
    void ToMainMenu() const;
    /// give the game window the keyboard focus or take it away
    static void SetGameWindowFocus(bool focus);

    /// the audio page's sliders and the length of their range
    struct AudioSliders
    {
        UI::Slider* music;
        UI::Slider* effects;
        float range;
    };
    /// the shown audio page's sliders, checked to stand at the volumes' fractions of their range and the mute
    /// box at its state; null sliders when the page lacks them
    static AudioSliders ShownAudioSliders(float music, float effects, bool muted);

    std::unique_ptr<TarnholdProjectApp> app;
};
