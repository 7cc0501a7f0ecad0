#pragma once
//------------------------------------------------------------------------------
//  MatchBot::ScriptRunner
//
//  Plays a bot's script, one step per line "<verb> <name> <value>", where
//  the value is the rest of the line and '#' starts a comment line. Waiting
//  verbs hold the script until their condition holds in a frame:
//    state NAME          the current game state is NAME
//    screen RESOURCE     a window of the GUI resource is open
//    text ELEMENT VALUE  the text entry or label ELEMENT shows VALUE; the
//                        text of a list is its label items' texts without
//                        their final line feeds, joined by '|'
//    checked ELEMENT     the check button ELEMENT is checked
//    frames N            N frames have passed
//    hold SECONDS        SECONDS of wall-clock time have passed since the
//                        step was reached, however few frames that took (a
//                        player holding a button)
//    await FILE LINE     the text file FILE (another bot's trace) holds a
//                        line that is "<frame> LINE"
//    health NAME VALUE   the live tower named NAME has the health VALUE
//    gone NAME           no live entity is named NAME
//    at NAME X Z         the live entity named NAME stands within half a
//                        unit of (X, Z) on the ground plane
//    rubble NAME         a live entity is the rubble of the tower named NAME;
//                        its position on the ground plane goes into the note
//    pitch NAME DEGREES  the mouse device moves up or down, a motion at a
//                        time, until the z axis of the live entity named
//                        NAME rises DEGREES above the horizon (dips below it
//                        when negative) to within half a motion's turn; the
//                        pitch reached and the motion it took go into the
//                        note
//    sight X Y Z         the mouse device moves, a motion at a time, until the
//                        crosshair stands over the screen position of the
//                        world point (X, Y, Z), as a player aims: by the
//                        picture alone; the offsets left and the motion it
//                        took go into the note
//  Acting verbs act once in the frame they are reached:
//    key NAME            the key goes down and up (digits, letters and Space
//                        as window messages, the others as input events)
//    type TEXT           the characters of TEXT are typed
//    set ELEMENT TEXT    the text entry ELEMENT holds TEXT
//    click ELEMENT       the button ELEMENT raises its event
//    raise EVENT         the topmost open window raises EVENT
//    show ELEMENT        the text of ELEMENT goes into the step's note
//    mouse X Y           the mouse moves to the screen position (X, Y), 0 to 1
//    point X Y Z         the mouse moves over the world point (X, Y, Z); the
//                        screen position goes into the step's note
//    press BUTTON        the mouse button (left, middle, right) goes down
//    release BUTTON      the mouse button goes up; both arrive as window
//                        messages, as a player's do, so that a button is
//                        still pressed in the frame it goes up
//    wheel DIRECTION     the mouse wheel turns one step forward or backward
//    send TYPE SIZE      the match client sends a record of the type and
//                        size (header included) with a zeroed body
//    aim DX DY           the mouse device moves by (DX, DY), as the window
//                        layer reports a physical motion to the input layer
//    facing NAME         the heading of the live entity named NAME, in
//                        degrees about the up axis, goes into the note
//    view NAME           the heading and pitch of the live entity named NAME
//                        along its z axis, then those of the camera's view,
//                        in degrees, go into the note
//    picture NAME        the last frame drawn goes into the picture folder as
//                        the PNG file NAME.png (a name of letters, digits,
//                        '_' and '-'); it holds the script without a folder
//  Elements are found in the open windows, topmost first.
//------------------------------------------------------------------------------
#include "window/messages.h"

#include <chrono>
#include <functional>
#include <optional>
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
    /// queues a window message as the window layer delivers a player's
    typedef std::function<void(const Window::Message&)> Poster;

    /// what takes the key, button and motion messages; without one a button step holds the script
    void SetPoster(const Poster& poster);
    /// the folder the pictures go into; without one a picture step holds the script
    void SetPictureFolder(const std::string& folder);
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
    /// the text of a text entry, label or list of labels, empty when there is none of the name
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
        Hold,
        Await,
        Health,
        Gone,
        At,
        Rubble,
        Pitch,
        Sight,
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
        Send,
        Aim,
        Facing,
        View,
        Picture,
    };
    struct Line
    {
        Verb verb;
        std::string name;
        std::string value;
        std::string text;
        float point[3];
    };

    /// a screen offset: how far a point lies to the right of the crosshair and above it, 0 to 1 across
    struct Offset
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    /// parse one line; false when the verb or its arguments are unusable
    static bool Parse(const std::string& text, Line& line);
    /// true when a waiting step's condition holds
    bool Holds(const Line& line, const std::string& state);
    /// do an acting step; false when its element is missing
    bool Act(const Line& line);

    /// move the mouse toward putting the crosshair over a world point; true once it is there
    bool SightOn(const float point[3]);
    /// move the mouse toward pitching an entity's z axis to an elevation in degrees; true once it is there
    bool PitchTo(const std::string& name, float degrees);
    /// true while the last motion still turns the view: counts the frames down until the value seen holds
    /// still for a frame after the least wait, or the longest wait passed
    bool Settling(const Offset& now);
    /// note where the rubble of a tower lies; false while there is none
    bool NoteRubble(const std::string& name);
    /// note the view of an entity and the camera's; false while either is missing
    bool NoteView(const std::string& name);
    /// post a motion of the mouse device
    void PostMotion(int dx, int dy);

    std::vector<Line> lines;
    Poster post;
    std::string pictureFolder;
    /// the offset one unit of motion gave, as last measured (signed), and the last motion and the offset it
    /// started from
    Offset unit{ -0.001f, 0.001f };
    Offset lastOffset;
    int lastDx = 0;
    int lastDy = 0;
    /// the motion posted by the current sight or pitch step
    int sightMotionX = 0;
    int sightMotionY = 0;
    /// the elevation one count of motion gave, in degrees, as last measured (signed: a motion down lowers the
    /// aim), and the elevation the last pitch motion started from
    float pitchUnit = -0.04f;
    float lastPitch = 0.0f;
    /// the frames left to wait for the last motion, and the offset seen in the frame before
    static constexpr int MaxSettleFrames = 90;
    static constexpr int MinSettleFrames = 6;
    int settleFrames = 0;
    Offset seenOffset;
    size_t current = 0;
    long framesWaited = 0;
    /// when the current hold step was reached; unset before its first frame
    std::optional<std::chrono::steady_clock::time_point> holdStart;
    std::string note;
};
} // namespace MatchBot
