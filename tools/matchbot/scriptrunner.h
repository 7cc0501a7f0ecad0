#pragma once
//------------------------------------------------------------------------------
//  MatchBot::ScriptRunner
//
//  Plays a bot's script, one step per line "<verb> <name> <value>", where
//  the value is the rest of the line and '#' starts a comment line. Waiting
//  verbs hold the script until their condition holds in a frame:
//    state NAME          the current game state is NAME
//    screen RESOURCE     a window of the GUI resource is open
//    text ELEMENT VALUE  the text entry or label ELEMENT shows VALUE
//    checked ELEMENT     the check button ELEMENT is checked
//    frames N            N frames have passed
//  Acting verbs act once in the frame they are reached:
//    key NAME            the key goes down and up
//    type TEXT           the characters of TEXT are typed
//    set ELEMENT TEXT    the text entry ELEMENT holds TEXT
//    click ELEMENT       the button ELEMENT raises its event
//    raise EVENT         the topmost open window raises EVENT
//    show ELEMENT        the text of ELEMENT goes into the step's note
//    mouse X Y           the mouse moves to the screen position (X, Y), 0 to 1
//    point X Y Z         the mouse moves over the world point (X, Y, Z); the
//                        screen position goes into the step's note
//    press BUTTON        the mouse button (left, middle, right) goes down
//    release BUTTON      the mouse button goes up
//    wheel DIRECTION     the mouse wheel turns one step forward or backward
//  Elements are found in the open windows, topmost first.
//------------------------------------------------------------------------------
#include <string>
#include <vector>

namespace UI
{
class Element;
}

namespace MatchBot
{
class ScriptRunner
{
public:
    /// read a script; false with a message naming the line when a line is unusable
    bool Load(const std::string& path, std::string& error);
    /// the current step for one frame in a game state; true when it completed
    bool Step(const std::string& state);
    /// true when every step has completed
    bool IsDone() const;
    /// the text of the current step, empty when done
    std::string CurrentLine() const;
    /// what the step completed last noted, empty when nothing
    const std::string& GetNote() const;

    /// the named element of the topmost open window that has one, or null
    static UI::Element* FindElement(const std::string& name);
    /// the text of a text entry or label, empty when there is none of the name
    static std::string ElementText(const std::string& name);
    /// true when a window of the resource is open
    static bool IsScreenOpen(const std::string& resource);

private:
    enum Verb
    {
        State,
        Screen,
        Text,
        Checked,
        Frames,
        Key,
        Type,
        Set,
        Click,
        Raise,
        Show,
        Mouse,
        Point,
        Press,
        Release,
        Wheel,
    };
    struct Line
    {
        Verb verb;
        std::string name;
        std::string value;
        std::string text;
        float point[3];
    };

    /// parse one line; false when the verb or its arguments are unusable
    static bool Parse(const std::string& text, Line& line);
    /// true when a waiting step's condition holds
    bool Holds(const Line& line, const std::string& state);
    /// do an acting step; false when its element is missing
    bool Act(const Line& line);

    std::vector<Line> lines;
    size_t current = 0;
    long framesWaited = 0;
    std::string note;
};
} // namespace MatchBot
