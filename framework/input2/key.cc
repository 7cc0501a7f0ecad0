//------------------------------------------------------------------------------
//  input2/key.cc
//------------------------------------------------------------------------------
#include "input2/key.h"
#include "core/debug.h"

namespace Input2
{
namespace
{
/// the names of the key codes, indexed by code
const char* const KeyNames[Key::NumKeyCodes] = {
    "InvalidKey", "Back", "Tab", "Clear", "Return", "Shift", "Control", "Menu", "Pause", "Capital",
    "Escape", "Convert", "NonConvert", "Accept", "ModeChange", "Space", "Prior", "Next", "End",
    "Home", "Left", "Right", "Up", "Down", "Select", "Print", "Execute", "Snapshot", "Insert",
    "Delete", "Help", "LeftWindows", "RightWindows", "Apps", "Sleep", "NumPad0", "NumPad1",
    "NumPad2", "NumPad3", "NumPad4", "NumPad5", "NumPad6", "NumPad7", "NumPad8", "NumPad9",
    "Multiply", "Add", "Subtract", "Separator", "Decimal", "Divide", "F1", "F2", "F3", "F4", "F5",
    "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15", "F16", "F17", "F18", "F19",
    "F20", "F21", "F22", "F23", "F24", "NumLock", "Scroll", "Semicolon", "Slash", "Tilde",
    "LeftBracket", "RightBracket", "BackSlash", "Quote", "Comma", "Underbar", "Period", "Equality",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftMenu", "RightMenu",
    "BrowserBack", "BrowserForward", "BrowserRefresh", "BrowserStop", "BrowserSearch",
    "BrowserFavorites", "BrowserHome", "VolumeMute", "VolumeDown", "VolumeUp", "MediaNextTrack",
    "MediaPrevTrack", "MediaStop", "MediaPlayPause", "LaunchMail", "LaunchMediaSelect",
    "LaunchApp1", "LaunchApp2", "Key0", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7",
    "Key8", "Key9", "A_Key", "B_Key", "C_Key", "D_Key", "E_Key", "F_Key", "G_Key", "H_Key", "I_Key",
    "J_Key", "K_Key", "L_Key", "M_Key", "N_Key", "O_Key", "P_Key", "Q_Key", "R_Key", "S_Key",
    "T_Key", "U_Key", "V_Key", "W_Key", "X_Key", "Y_Key", "Z_Key",
};

/// the framework code of each engine key code
const unsigned char EngineKeys[Key::NumEngineKeyCodes] = {
    0, 0, 0, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20, 22, 21, 23, 24, 25, 26, 27, 28,
    29, 30, 113, 114, 115, 116, 117, 118, 119, 120, 121, 112, 122, 123, 124, 125, 126, 127, 128,
    129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147,
    31, 32, 33, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 47, 49, 50, 51, 52, 53, 54, 55,
    56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
    80, 82, 81, 83, 84, 85, 86, 87,
};

/// the code of a name among the codes first to last (inclusive), or -1
int
FindName(const Util::String& name, int first, int last)
{
    // FromString passes only enum values as bounds, so KeyNames is indexed here without a range
    // check. The comparison is exact, and a miss has to be -1 because 0 is already the code of
    // InvalidKey.
    for (int code = first; code <= last; code++)
    {
        if (name == KeyNames[code])
        {
            return code;
        }
    }
    return -1;
}

/// the codes first to last (inclusive) in ascending order
Util::Array<Key::Code>
CodeRange(int first, int last)
{
    Util::Array<Key::Code> keys;
    // Both ends are included, so Left to Down (20 to 23) gives four keys. A group is whatever lies
    // between its two bounds in the enum: a code inserted there later joins the group by itself,
    // and a moved bound changes it.
    for (int code = first; code <= last; code++)
    {
        keys.Append(Key::Code(code));
    }
    return keys;
}
} // namespace

// The code itself is the index into KeyNames, so the enum and the name list must keep the same
// order. An insertion in only one of them would shift the names of the codes behind it.
Util::String
Key::ToString(Code code)
{
    // NumKeyCodes (148) is a count and not a key, so it is rejected together with anything above
    // it; 147, Z_Key, is the last code that has a name.
    if ((code < 0) || (code >= NumKeyCodes))
    {
        n_error("Invalid Keycode. Can't convert to string.");
        return Util::String();
    }
    return KeyNames[code];
}

// The shape of the name picks the part of the list to search, which spares most names the full
// scan. "Q_Key" has five characters and contains "_Key", so only the 26 letters are compared;
// "Key7" has four and contains "Key", so only the ten digits are.
Key::Code
Key::FromString(const Util::String& name)
{
    int code = -1;
    if ((5 == name.Length()) && (InvalidIndex != name.FindStringIndex("_Key")))
    {
        code = FindName(name, A_Key, Z_Key);
    }
    else if ((4 == name.Length()) && (InvalidIndex != name.FindStringIndex("Key")))
    {
        code = FindName(name, Key0, Key9);
    }
    else
    {
        // The remaining names lie in front of Key0, from InvalidKey (0) to LaunchApp2 (111). The
        // name "InvalidKey" is therefore found and gives code 0 without an error.
        code = FindName(name, InvalidKey, LaunchApp2);
    }
    // Testing for -1 and not for 0 keeps an unknown name apart from the valid name "InvalidKey".
    if (-1 == code)
    {
        n_error("Invalid KeyName \"%s\". Can't convert to key Code.", name.AsCharPtr());
        return InvalidKey;
    }
    return Code(code);
}

Util::Array<Key::Code>
Key::GetGroupKeys(Group group)
{
    // The ranges rely on the enum keeping the members of a group next to each other. NumPad runs
    // from NumPad0 (35) to Divide (50), so it holds the arithmetic keys and Separator and Decimal
    // besides the ten digits.
    switch (group)
    {
    case Letters:
        return CodeRange(A_Key, Z_Key);
    case Numbers:
        return CodeRange(Key0, Key9);
    case NumPad:
        return CodeRange(NumPad0, Divide);
    case FunctionKeys:
        return CodeRange(F1, F24);
    case ArrowKeys:
        return CodeRange(Left, Down);
    case NavigationKeys:
    {
        // These six keys are listed by hand because they are not one run in the enum: Prior to
        // Home are 16 to 19, but Insert and Delete are 28 and 29, with the arrow keys and others
        // between. End and Home also come in the opposite order to the enum.
        Util::Array<Code> keys;
        keys.Append(Prior);
        keys.Append(Next);
        keys.Append(Home);
        keys.Append(End);
        keys.Append(Insert);
        keys.Append(Delete);
        return keys;
    }
    }
    n_error("Invalid Key Group. Can't collect the keys.");
    return Util::Array<Code>();
}

Util::FixedArray<Key::Code>
Key::EngineKeyTable()
{
    // A new table is built on each call and belongs to the caller. The static data holds the codes
    // as bytes, which is enough for the highest code, 147, so each entry has to be cast back to
    // Code.
    Util::FixedArray<Code> table(NumEngineKeyCodes);
    for (int i = 0; i < NumEngineKeyCodes; i++)
    {
        table[i] = Code(EngineKeys[i]);
    }
    return table;
}
} // namespace Input2
