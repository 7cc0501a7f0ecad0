#pragma once
//------------------------------------------------------------------------------
//  Input2::Key
//
//  The framework's key codes, their names, the key groups and the
//  translation of the engine's key codes.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/fixedarray.h"
#include "util/string.h"

namespace Input2
{
class Key
{
public:
    /// key codes, 0 to 147
    enum Code
    {
        InvalidKey,
        Back,
        Tab,
        Clear,
        Return,
        Shift,
        Control,
        Menu,
        Pause,
        Capital,
        Escape,
        Convert,
        NonConvert,
        Accept,
        ModeChange,
        Space,
        Prior,
        Next,
        End,
        Home,
        Left,
        Right,
        Up,
        Down,
        Select,
        Print,
        Execute,
        Snapshot,
        Insert,
        Delete,
        Help,
        LeftWindows,
        RightWindows,
        Apps,
        Sleep,
        NumPad0,
        NumPad1,
        NumPad2,
        NumPad3,
        NumPad4,
        NumPad5,
        NumPad6,
        NumPad7,
        NumPad8,
        NumPad9,
        Multiply,
        Add,
        Subtract,
        Separator,
        Decimal,
        Divide,
        F1,
        F2,
        F3,
        F4,
        F5,
        F6,
        F7,
        F8,
        F9,
        F10,
        F11,
        F12,
        F13,
        F14,
        F15,
        F16,
        F17,
        F18,
        F19,
        F20,
        F21,
        F22,
        F23,
        F24,
        NumLock,
        Scroll,
        Semicolon,
        Slash,
        Tilde,
        LeftBracket,
        RightBracket,
        BackSlash,
        Quote,
        Comma,
        Underbar,
        Period,
        Equality,
        LeftShift,
        RightShift,
        LeftControl,
        RightControl,
        LeftMenu,
        RightMenu,
        BrowserBack,
        BrowserForward,
        BrowserRefresh,
        BrowserStop,
        BrowserSearch,
        BrowserFavorites,
        BrowserHome,
        VolumeMute,
        VolumeDown,
        VolumeUp,
        MediaNextTrack,
        MediaPrevTrack,
        MediaStop,
        MediaPlayPause,
        LaunchMail,
        LaunchMediaSelect,
        LaunchApp1,
        LaunchApp2,
        Key0,
        Key1,
        Key2,
        Key3,
        Key4,
        Key5,
        Key6,
        Key7,
        Key8,
        Key9,
        A_Key,
        B_Key,
        C_Key,
        D_Key,
        E_Key,
        F_Key,
        G_Key,
        H_Key,
        I_Key,
        J_Key,
        K_Key,
        L_Key,
        M_Key,
        N_Key,
        O_Key,
        P_Key,
        Q_Key,
        R_Key,
        S_Key,
        T_Key,
        U_Key,
        V_Key,
        W_Key,
        X_Key,
        Y_Key,
        Z_Key,

        NumKeyCodes,
    };

    /// key groups
    enum Group
    {
        Letters,
        Numbers,
        NumPad,
        FunctionKeys,
        ArrowKeys,
        NavigationKeys,
    };

    /// the number of engine key codes
    static const int NumEngineKeyCodes = 121;

    /// the name of a key code; fatal outside 0 to 147
    static Util::String ToString(Code code);
    /// the key code of a name (case-sensitive); fatal for an unknown name
    static Code FromString(const Util::String& name);
    /// the codes of a group in their fixed order; fatal for an unknown group
    static Util::Array<Code> GetGroupKeys(Group group);
    /// the framework code of each engine key code (0 where none)
    static Util::FixedArray<Code> EngineKeyTable();
};
} // namespace Input2
