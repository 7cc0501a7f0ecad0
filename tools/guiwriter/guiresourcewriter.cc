//------------------------------------------------------------------------------
//  guiresourcewriter.cc
//------------------------------------------------------------------------------
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "tools/nmeshbuilder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace Tools
{
/// the looks of the page elements: the colours of the four look nodes and the text a look shows
enum class Look
{
    Kind,       // the kind's own look
    Button,     // a push button
    Check,      // a check box, green when checked
    Entry,      // a text entry's field
    View,       // a text view's item area
    Hidden,     // a container that shows nothing of its own
    Track,      // a slider's range or a bar's track
    Knob,       // a slider's knob, a text cursor
    Text,       // plain text
    Line,       // text that starts at the left, as typed or told
    Heading,    // a column header or a field's name
    Title,      // a page title
    Plaque,     // the start page's gold title plate
    Panel,      // a dark translucent page background
    Row,        // a lobby player row
    Swatch,     // a player colour the game paints
    Picture,    // a texture shown as it is
    Preview,    // a level's place holder picture
    Notice,     // a message over the game view
    Outlined,   // overlay text on a translucent strip
    Health,     // the tower's health bar
    Reload,     // the reload bar
    Teleport,   // the teleport bar
    Glow,       // the teleport bar's glow
    Needle,     // the fire power needle
    AmmoNormal, // an ammunition kind that can be chosen
    AmmoChosen, // the ammunition kind in the barrel
    AmmoEmpty,  // an ammunition kind with no rounds left
    Crosshair,  // the aiming mark
    Digit,      // a big countdown digit
    Table,      // a column of the score table, showing nothing of its own
    TableLine,  // a line of a score column: small enough for the widest caption the game writes there
    News,       // news over the game view: its lines on the view, without an area of its own
};

/// the colours of a look's nodes "normal", "pressed", "mouseover" and "disabled", and of its text
struct LookStyle
{
    vector4 states[4];
    int textHeight;
    vector4 textColour;
    bool leftAligned = false;
};

/// a box on the parent: its centre relative to the parent's centre and its half extents
struct Box
{
    float x, y, w, h;
};

/// an element of a fixture page with its place, its look and the text it shows; buttons raise their event, or
/// their name when they have none
struct PageElement
{
    const char* name;
    const char* kind;
    Box box;
    const char* text = nullptr;
    Look look = Look::Kind;
    const char* event = nullptr;
    const char* texture = nullptr;
};

/// a page of named buttons with their captions in a column under a title: the main menu, the options and the
/// in-match menu
struct ColumnMenu
{
    const char* name;
    const char* title;
    std::pair<const char*, const char*> buttons[4];
};

namespace
{
/// the texture of the how-to pages' video element
const char* const VideoTexture = "textures:gui/howto_video.dds";
/// the half extents of a full 4:3 view; a wider view shows the canvas in its middle at the same proportions
const vector2 FullViewHalfSize(2.0f, 1.5f);
/// the quad every look draws, from (-1, -1) to (1, 1), written beside the resources as "<name>.nvx2"
const char* const QuadMesh = "gfxlib:gui/guiquad.nvx2";
/// the quad of the video surface's looks: it shows the surface's top left part, which a how-to video fills
/// (128 × 96 frames on the 512 × 512 surface)
const char* const VideoQuadMesh = "gfxlib:gui/guivideoquad.nvx2";
const vector2 VideoFrameUv(0.25f, 0.1875f);
/// the two triangles of the quad
const int QuadTriangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
/// the render path shaders of the looks: text kinds show their rendered text over the background
const char* const GuiShader = "gui";
const char* const GuiTextShader = "guitext";
/// the pages laid over the game view: the mouse reaches the world through their canvas
const char* const OverlayPages[] = { "deploy_ui", "punkoutput", "tower_ui" };
/// the click-through text label a non-text element shows its text in
const char* const CaptionName = "Caption";

const vector4 White(1.0f, 1.0f, 1.0f, 1.0f);
const vector4 Clear(0.0f, 0.0f, 0.0f, 0.0f);
const vector4 Gold(1.0f, 0.8f, 0.2f, 1.0f);
const vector4 Pale(0.75f, 0.85f, 1.0f, 1.0f);
const vector4 Ink(0.1f, 0.07f, 0.02f, 1.0f);

/// the style of each look, in the order of Look
const LookStyle LookStyles[] = {
    /* Kind: each element resolves it through its kind */ { { White, White, White, White }, 20, White },
    /* Button */
    { { vector4(0.2f, 0.33f, 0.62f, 0.95f), vector4(0.08f, 0.12f, 0.3f, 1.0f), vector4(0.45f, 0.68f, 1.0f, 1.0f),
        vector4(0.3f, 0.3f, 0.32f, 0.7f) },
      24,
      White },
    /* Check */
    { { vector4(0.3f, 0.32f, 0.38f, 1.0f), vector4(0.2f, 0.8f, 0.3f, 1.0f), vector4(0.45f, 0.6f, 0.9f, 1.0f),
        vector4(0.3f, 0.3f, 0.32f, 0.7f) },
      20,
      White },
    /* Entry */
    { { vector4(0.04f, 0.05f, 0.08f, 0.9f), vector4(0.04f, 0.05f, 0.08f, 0.9f), vector4(0.08f, 0.1f, 0.16f, 0.9f),
        vector4(0.2f, 0.2f, 0.22f, 0.7f) },
      18,
      White },
    /* View */ { { vector4(0.1f, 0.12f, 0.2f, 0.8f), Clear, Clear, Clear }, 16, White },
    /* Hidden */ { { Clear, Clear, Clear, Clear }, 16, White },
    /* Track */ { { vector4(0.22f, 0.24f, 0.3f, 0.9f), Clear, Clear, Clear }, 16, White },
    /* Knob */ { { vector4(0.9f, 0.9f, 0.95f, 1.0f), White, White, White }, 16, White },
    /* Text */ { { Clear, Clear, Clear, Clear }, 22, White },
    /* Line */ { { Clear, Clear, Clear, Clear }, 20, White, true },
    /* Heading */ { { Clear, Clear, Clear, Clear }, 22, Pale },
    /* Title */ { { Clear, Clear, Clear, Clear }, 36, Gold },
    /* Plaque */ { { Gold, Gold, Gold, Gold }, 44, Ink },
    /* Panel */ { { vector4(0.03f, 0.04f, 0.08f, 0.8f), Clear, Clear, Clear }, 18, White },
    /* Row */ { { vector4(1.0f, 1.0f, 1.0f, 0.06f), Clear, Clear, Clear }, 18, White },
    /* Swatch */ { { White, White, White, White }, 18, White },
    /* Picture */ { { White, White, White, White }, 22, White },
    /* Preview */ { { vector4(0.15f, 0.32f, 0.22f, 1.0f), Clear, Clear, Clear }, 26, White },
    /* Notice */ { { vector4(0.03f, 0.04f, 0.08f, 0.85f), Clear, Clear, Clear }, 26, Gold },
    /* Outlined */ { { vector4(0.03f, 0.04f, 0.08f, 0.8f), Clear, Clear, Clear }, 24, White },
    /* Health */ { { vector4(0.2f, 0.85f, 0.25f, 1.0f), Clear, Clear, Clear }, 16, White },
    /* Reload */ { { vector4(1.0f, 0.75f, 0.15f, 1.0f), Clear, Clear, Clear }, 16, White },
    /* Teleport */ { { vector4(0.3f, 0.6f, 1.0f, 1.0f), Clear, Clear, Clear }, 16, White },
    /* Glow */ { { vector4(0.5f, 0.9f, 1.0f, 0.5f), Clear, Clear, Clear }, 16, White },
    /* Needle */ { { vector4(1.0f, 0.35f, 0.2f, 1.0f), Clear, Clear, Clear }, 16, White },
    /* AmmoNormal */ { { vector4(0.15f, 0.24f, 0.45f, 0.85f), Clear, Clear, Clear }, 16, White },
    /* AmmoChosen */ { { vector4(1.0f, 0.75f, 0.15f, 0.95f), Clear, Clear, Clear }, 16, Ink },
    /* AmmoEmpty */ { { vector4(0.35f, 0.1f, 0.1f, 0.7f), Clear, Clear, Clear }, 16, vector4(0.7f, 0.6f, 0.6f, 1.0f) },
    /* Crosshair */ { { Clear, Clear, Clear, Clear }, 40, vector4(1.0f, 0.9f, 0.3f, 1.0f) },
    /* Digit */ { { Clear, Clear, Clear, Clear }, 44, vector4(1.0f, 0.35f, 0.2f, 1.0f) },
    /* Table */ { { Clear, Clear, Clear, Clear }, 16, White },
    /* TableLine */ { { Clear, Clear, Clear, Clear }, 10, White, true },
    /* News */ { { Clear, Clear, Clear, Clear }, 16, White },
};
static_assert(std::size(LookStyles) == (size_t)Look::News + 1, "a style per look");

/// a fixture page, written as it stands and as its 4:3 variant
struct Page
{
    const char* name;
    std::initializer_list<PageElement> elements;
};

/// the elements held by a container element of the pages, placed on the container
struct Container
{
    const char* name;
    std::initializer_list<PageElement> elements;
};

// a page's places: menu buttons are 1.2 wide and stacked 0.28 apart, options rows name their value on the left
const float MenuButtonW = 0.6f;
const float ButtonH = 0.1f;
const float StepW = 0.08f;
const float BottomRow = -1.28f;
/// the how-to video, 4:3 like its frames, as large as the page's title and buttons leave it
const Box VideoBox = { 0.0f, 0.05f, 1.44f, 1.08f };

/// the audio options, alike in the menu and in the match
const std::initializer_list<PageElement> AudioOptions = {
    { "MenuPanel", "Label", { 0.0f, 0.0f, 1.3f, 0.9f }, nullptr, Look::Panel },
    { "MenuTitle", "TextLabel", { 0.0f, 0.7f, 1.2f, 0.12f }, "Audio Options", Look::Title },
    { "MusicName", "TextLabel", { -0.7f, 0.35f, 0.45f, 0.08f }, "Music", Look::Heading },
    { "MusicVolumeSlider", "HSlider", { 0.45f, 0.35f, 0.6f, 0.07f } },
    { "EffectName", "TextLabel", { -0.7f, 0.1f, 0.45f, 0.08f }, "Effects", Look::Heading },
    { "EffectVolumeSlider", "HSlider", { 0.45f, 0.1f, 0.6f, 0.07f } },
    { "MuteCheck", "CheckButton", { -0.1f, -0.15f, 0.07f, 0.07f }, nullptr, Look::Kind, "Mute" },
    { "Mute", "Button", { 0.45f, -0.15f, 0.4f, 0.08f }, "Mute sound" },
    { "Back", "Button", { 0.0f, -0.65f, 0.35f, ButtonH }, "Back" },
};

/// the column menus
const ColumnMenu ColumnMenus[] = {
    { "main_menu_1", "Tarnhold", { { "NewGame", "New Game" }, { "Options", "Options" }, { "HowTo", "How to Play" },
                                   { "Exit", "Exit" } } },
    { "menu_options", "Options", { { "VideoOptions", "Video Options" }, { "AudioOptions", "Audio Options" },
                                   { "Credits", "Credits" }, { "BackToMenu", "Back" } } },
    { "in_game_menu", "Paused", { { "ResumeGame", "Resume" }, { "VideoOptions", "Video Options" },
                                  { "AudioOptions", "Audio Options" }, { "ExitGame", "Leave Match" } } },
};
/// the boxes of a column menu
const Box ColumnPanel = { 0.0f, -0.05f, 0.8f, 0.78f };
const Box ColumnTitle = { 0.0f, 0.55f, 0.75f, 0.14f };
const float ColumnTop = 0.2f;
const float ColumnStep = 0.28f;

/// the how-to pages "menu_howto<n>", each with its video: the first offers no "Previous", the last no "Next"
const int NumHowToPages = 3;
/// the controls each how-to page names over its video, a line each
const char* const HowToControls[NumHowToPages][5] = {
    { "Mouse: aim the barrel", "Left button held, then let go: charge a shot and fire it",
      "1, 2, 3: explosive, smoke or flak rounds", "R: reload", "Ctrl held: follow your shot in flight" },
    { "Left click on the green area: place a tower, drag to turn it", "Space: back to the tower choice",
      "Left click on an own tower: take it over", "Middle button or T: move the chosen tower",
      "(once its teleport bar is full)" },
    { "W A S D or the arrow keys: move the fly camera", "Right button held and the mouse: turn it",
      "Mouse wheel: lower or raise it", "Escape: the in-game menu; F5: the latest statistics",
      "F12: a screenshot into Documents/Tarnhold" },
};
const float HowToLineTop = 0.95f;
const float HowToLineStep = 0.16f;
/// the unit of boxes placed on their parent as they stand
const vector2 OnParent(1.0f, 1.0f);

/// the menu pages with the elements the menus bind or click and the labels that explain them
const Page Pages[] = {
    { "start_menu",
      { { "Title", "Label", { 0.0f, 0.9f, 1.3f, 0.28f }, "Tarnhold", Look::Plaque },
        { "PressAnyKey", "TextLabel", { 0.0f, -1.1f, 1.2f, 0.1f }, "Press any key", Look::Outlined } } },
    { "confirmation_gui",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 0.9f, 0.5f }, nullptr, Look::Panel },
        { "Question", "TextLabel", { 0.0f, 0.22f, 0.85f, 0.12f }, "Do you really want to quit?", Look::Text },
        { "Exit", "Button", { -0.4f, -0.2f, 0.32f, ButtonH }, "Exit" },
        { "BackToMenu", "Button", { 0.4f, -0.2f, 0.32f, ButtonH }, "Back" } } },
    { "message_gui",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 0.9f, 0.5f }, nullptr, Look::Panel },
        { "Message", "TextLabel", { 0.0f, 0.18f, 0.85f, 0.12f }, nullptr, Look::Text },
        { "Back", "Button", { 0.0f, -0.2f, 0.32f, ButtonH }, "OK" } } },
    // the wait of a join: the menu names the address in "Message"; "Cancel" (or Escape) gives the join up
    { "join_gui",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 0.9f, 0.5f }, nullptr, Look::Panel },
        { "JoinTitle", "TextLabel", { 0.0f, 0.3f, 0.85f, 0.1f }, "Joining a game", Look::Heading },
        { "Message", "TextLabel", { 0.0f, 0.08f, 0.85f, 0.1f }, nullptr, Look::Text },
        { "Back", "Button", { 0.0f, -0.25f, 0.32f, ButtonH }, "Cancel" } } },
    { "in_game_videooptions",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 1.3f, 0.9f }, nullptr, Look::Panel },
        { "MenuTitle", "TextLabel", { 0.0f, 0.7f, 1.2f, 0.12f }, "Video Options", Look::Title },
        { "AAName", "TextLabel", { -0.7f, 0.35f, 0.5f, 0.08f }, "Anti-aliasing", Look::Heading },
        { "AASamples", "TextLabel", { 0.5f, 0.35f, 0.3f, 0.08f }, nullptr, Look::Text },
        { "AALeft", "Button", { 0.1f, 0.35f, StepW, 0.08f }, "<" },
        { "AARight", "Button", { 0.9f, 0.35f, StepW, 0.08f }, ">" },
        { "FullscreenName", "TextLabel", { -0.7f, 0.1f, 0.5f, 0.08f }, "Fullscreen", Look::Heading },
        { "FullscreenCheck", "CheckButton", { 0.5f, 0.1f, 0.07f, 0.07f } },
        { "VSyncName", "TextLabel", { -0.7f, -0.15f, 0.5f, 0.08f }, "Vertical sync", Look::Heading },
        { "VSyncCheck", "CheckButton", { 0.5f, -0.15f, 0.07f, 0.07f } },
        { "Apply", "Button", { -0.45f, -0.65f, 0.35f, ButtonH }, "Apply" },
        { "Back", "Button", { 0.45f, -0.65f, 0.35f, ButtonH }, "Back" } } },
    { "in_game_audiooptions", AudioOptions },
    { "menu_credits",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 1.2f, 0.9f }, nullptr, Look::Panel },
        { "MenuTitle", "TextLabel", { 0.0f, 0.65f, 1.1f, 0.14f }, "Credits", Look::Title },
        { "CreditsLine1", "TextLabel", { 0.0f, 0.25f, 1.1f, 0.08f }, "Tarnhold: towers, shells and wits", Look::Text },
        { "CreditsLine2", "TextLabel", { 0.0f, 0.05f, 1.1f, 0.08f }, "Made by the Tarnhold team", Look::Text },
        { "BackToMenu", "Button", { 0.0f, -0.6f, 0.35f, ButtonH }, "Back" } } },
    { "menu_videooptions",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 1.3f, 1.0f }, nullptr, Look::Panel },
        { "MenuTitle", "TextLabel", { 0.0f, 0.8f, 1.2f, 0.12f }, "Video Options", Look::Title },
        { "AAName", "TextLabel", { -0.7f, 0.45f, 0.5f, 0.08f }, "Anti-aliasing", Look::Heading },
        { "AASamples", "TextLabel", { 0.5f, 0.45f, 0.3f, 0.08f }, nullptr, Look::Text },
        { "Resolution", "Label", { -0.7f, 0.2f, 0.5f, 0.08f }, "Resolution", Look::Heading },
        { "ResX", "TextEntry", { 0.25f, 0.2f, 0.25f, 0.08f } },
        { "ResY", "TextEntry", { 0.8f, 0.2f, 0.25f, 0.08f } },
        { "AALeft", "Button", { 0.1f, 0.45f, StepW, 0.08f }, "<" },
        { "AARight", "Button", { 0.9f, 0.45f, StepW, 0.08f }, ">" },
        { "FullscreenName", "TextLabel", { -0.7f, -0.05f, 0.5f, 0.08f }, "Fullscreen", Look::Heading },
        { "FullscreenCheck", "CheckButton", { 0.5f, -0.05f, 0.07f, 0.07f } },
        { "VSyncName", "TextLabel", { -0.7f, -0.3f, 0.5f, 0.08f }, "Vertical sync", Look::Heading },
        { "VSyncCheck", "CheckButton", { 0.5f, -0.3f, 0.07f, 0.07f } },
        { "Apply", "Button", { -0.45f, -0.75f, 0.35f, ButtonH }, "Apply" },
        { "Back", "Button", { 0.45f, -0.75f, 0.35f, ButtonH }, "Back" } } },
    { "menu_audiooptions", AudioOptions },
    { "new_game",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 1.1f, 1.0f }, nullptr, Look::Panel },
        { "TitleLabel", "Label", { 0.0f, 0.78f, 1.0f, 0.12f }, "New Game", Look::Title },
        { "NameName", "TextLabel", { -0.55f, 0.45f, 0.45f, 0.08f }, "Your name", Look::Heading },
        { "NameEntry", "TextEntry", { 0.4f, 0.45f, 0.55f, 0.08f } },
        { "IPName", "TextLabel", { -0.55f, 0.2f, 0.45f, 0.08f }, "Server address", Look::Heading },
        { "IPEntry", "TextEntry", { 0.4f, 0.2f, 0.55f, 0.08f } },
        { "HostGame", "Button", { -0.45f, -0.2f, 0.4f, ButtonH }, "Host Game" },
        { "JoinGame", "Button", { 0.45f, -0.2f, 0.4f, ButtonH }, "Join Game" },
        { "BackToMenu", "Button", { 0.0f, -0.7f, 0.35f, ButtonH }, "Back" } } },
    { "host_game",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 1.98f, 1.48f }, nullptr, Look::Panel },
        { "TitleLabel", "Label", { 0.0f, 1.3f, 1.2f, 0.13f }, "Game Lobby", Look::Title },
        { "PlayersName", "TextLabel", { -1.0f, 1.08f, 0.9f, 0.07f }, "Players (colour, name, ready)", Look::Heading },
        { "StartButton", "Button", { 1.45f, BottomRow, 0.4f, ButtonH }, "Start", Look::Kind, "StartGame" },
        { "LevelName", "TextLabel", { 0.6f, 0.75f, 0.35f, 0.07f }, "Level", Look::Heading },
        { "TowersName", "TextLabel", { 0.6f, 0.55f, 0.35f, 0.07f }, "Towers", Look::Heading },
        { "DeployTimeName", "TextLabel", { 0.6f, 0.35f, 0.35f, 0.07f }, "Deploy time", Look::Heading },
        { "NumberOfTowers", "TextEntry", { 1.45f, 0.55f, 0.2f, 0.07f } },
        { "DeployTime", "TextEntry", { 1.45f, 0.35f, 0.2f, 0.07f } },
        { "LevelNumber", "TextEntry", { 1.45f, 0.75f, 0.2f, 0.07f } },
        { "NumTowersIncDecButtonFrame", "Frame", { 1.45f, 0.55f, 0.5f, 0.08f } },
        { "TimeIncDecButtonFrame", "Frame", { 1.45f, 0.35f, 0.5f, 0.08f } },
        { "LevelNumIncDecButtonFrame", "Frame", { 1.45f, 0.75f, 0.5f, 0.08f } },
        { "Level1", "Label", { 1.15f, -0.35f, 0.75f, 0.4f }, "Day Level", Look::Preview },
        { "Level2", "Label", { 1.15f, -0.35f, 0.75f, 0.4f }, "Night Level", Look::Preview },
        { "LevelInfo", "Frame", { 1.15f, -0.92f, 0.75f, 0.12f } },
        { "ChatView", "TextView", { -1.0f, -0.56f, 0.9f, 0.29f } },
        { "ChatEntry", "TextEntry", { -1.0f, -0.95f, 0.9f, 0.07f } },
        { "IPName", "TextLabel", { 0.6f, 1.08f, 0.35f, 0.07f }, "Server address", Look::Heading },
        { "IPLabel", "TextLabel", { 1.45f, 1.08f, 0.45f, 0.07f }, nullptr, Look::Text },
        { "Frame_AllPlayers", "Frame", { -1.0f, 0.4f, 0.9f, 0.64f } },
        { "Leave", "Button", { -1.45f, BottomRow, 0.4f, ButtonH }, "Leave" } } },
    { "deploy_ui",
      { { "TimeName", "TextLabel", { -1.6f, 1.4f, 0.35f, 0.06f }, "Time left", Look::Outlined },
        { "TimeLabel", "TextLabel", { -1.6f, 1.22f, 0.35f, 0.1f }, nullptr, Look::Outlined },
        { "MessageIcon", "Label", { 0.0f, 1.32f, 0.95f, 0.1f }, "Click the ground to place your towers", Look::Notice },
        { "WaitingForOtherPlayers", "Label", { 0.0f, 1.1f, 0.95f, 0.1f }, "Waiting for the other players",
          Look::Notice },
        { "ReadyButton", "Button", { 1.55f, BottomRow, 0.35f, ButtonH }, "Ready", Look::Kind, "Ready" },
        { "TowersLeftName", "TextLabel", { 1.6f, 1.4f, 0.35f, 0.06f }, "Towers left", Look::Outlined },
        { "TowersLeftLabel", "TextLabel", { 1.6f, 1.22f, 0.35f, 0.1f }, nullptr, Look::Outlined } } },
    { "lost_gui",
      { { "Result", "TextLabel", { 0.0f, 0.9f, 1.1f, 0.2f }, "You lost the match", Look::Notice },
        { "Spectate", "Button", { -0.5f, -1.0f, 0.4f, ButtonH }, "Spectate" },
        { "Leave", "Button", { 0.5f, -1.0f, 0.4f, ButtonH }, "Leave" } } },
    { "won_gui",
      { { "Result", "TextLabel", { 0.0f, 0.9f, 1.1f, 0.2f }, "You won the match!", Look::Notice },
        { "Leave", "Button", { 0.0f, -1.0f, 0.4f, ButtonH }, "Leave" } } },
    // without the host there is no match left to spectate
    { "connection_lost_gui",
      { { "Result", "TextLabel", { 0.0f, 0.9f, 1.1f, 0.2f }, "The connection was lost", Look::Notice },
        { "Leave", "Button", { 0.0f, -1.0f, 0.4f, ButtonH }, "Leave" } } },
    { "score_gui",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 1.98f, 1.48f }, nullptr, Look::Panel },
        { "MenuTitle", "TextLabel", { 0.0f, 1.28f, 1.2f, 0.13f }, "Match Results", Look::Title },
        { "Name", "TextView", { -1.72f, 0.05f, 0.22f, 1.0f }, nullptr, Look::Table },
        { "ProjFired", "TextView", { -1.31f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "ProjHit", "TextView", { -0.925f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "HitPerc", "TextView", { -0.54f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "TowersDest", "TextView", { -0.155f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "TowersLost", "TextView", { 0.23f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "DidPunk", "TextView", { 0.615f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "GotPunked", "TextView", { 1.0f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "TeamPunk", "TextView", { 1.385f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "Score", "TextView", { 1.77f, 0.05f, 0.19f, 1.0f }, nullptr, Look::Table },
        { "TextButton", "TextButton", { 1.45f, BottomRow, 0.4f, ButtonH }, "Next", Look::Button, "Next" },
        { "BackToMenu", "Button", { -1.45f, BottomRow, 0.4f, ButtonH }, "Back to Menu" },
        // what keeps the table empty, filled by the score state
        { "Notice", "TextLabel", { 0.0f, BottomRow, 0.95f, 0.08f }, nullptr, Look::Notice } } },
    { "tower_ui",
      { { "HealthName", "TextLabel", { -1.52f, -1.13f, 0.38f, 0.06f }, "Health", Look::Outlined },
        { "HealthTrack", "Label", { -1.52f, -1.3f, 0.38f, 0.06f }, nullptr, Look::Track },
        { "ReloadName", "TextLabel", { -0.64f, -1.13f, 0.38f, 0.06f }, "Reload", Look::Outlined },
        { "ReloadBG", "Label", { -0.64f, -1.3f, 0.38f, 0.06f }, nullptr, Look::Track },
        { "ReloadBar", "ProgressBar", { -0.64f, -1.3f, 0.36f, 0.04f }, nullptr, Look::Reload },
        { "PowerDial", "Label", { 0.0f, -1.25f, 0.16f, 0.16f }, nullptr, Look::Track },
        { "FirePowerBar", "Label", { 0.0f, -1.25f, 0.012f, 0.14f }, nullptr, Look::Needle },
        { "Crosshair", "Label", { 0.0f, 0.0f, 0.05f, 0.05f }, "+", Look::Crosshair },
        { "PunkedIcon", "Label", { 1.55f, 1.35f, 0.4f, 0.09f }, "Punked!", Look::Notice },
        { "Punked1", "Label", { 1.55f, 1.1f, 0.1f, 0.12f }, "1", Look::Digit },
        { "Punked2", "Label", { 1.55f, 1.1f, 0.1f, 0.12f }, "2", Look::Digit },
        { "Punked3", "Label", { 1.55f, 1.1f, 0.1f, 0.12f }, "3", Look::Digit },
        { "Punked4", "Label", { 1.55f, 1.1f, 0.1f, 0.12f }, "4", Look::Digit },
        { "Punked5", "Label", { 1.55f, 1.1f, 0.1f, 0.12f }, "5", Look::Digit },
        { "ProjectileExploding", "TextLabel", { 1.2f, -1.13f, 0.13f, 0.06f }, nullptr, Look::Outlined },
        { "ProjectileSmoke", "TextLabel", { 1.5f, -1.13f, 0.13f, 0.06f }, nullptr, Look::Outlined },
        { "ProjectileFlak", "TextLabel", { 1.8f, -1.13f, 0.13f, 0.06f }, nullptr, Look::Outlined },
        { "ProjectileExplodingNormal", "Label", { 1.2f, -1.3f, 0.13f, 0.09f }, "Shell", Look::AmmoNormal },
        { "ProjectileExplodingChosen", "Label", { 1.2f, -1.3f, 0.13f, 0.09f }, "Shell", Look::AmmoChosen },
        { "ProjectileExplodingEmpty", "Label", { 1.2f, -1.3f, 0.13f, 0.09f }, "Shell", Look::AmmoEmpty },
        { "ProjectileSmokeNormal", "Label", { 1.5f, -1.3f, 0.13f, 0.09f }, "Smoke", Look::AmmoNormal },
        { "ProjectileSmokeChosen", "Label", { 1.5f, -1.3f, 0.13f, 0.09f }, "Smoke", Look::AmmoChosen },
        { "ProjectileSmokeEmpty", "Label", { 1.5f, -1.3f, 0.13f, 0.09f }, "Smoke", Look::AmmoEmpty },
        { "ProjectileFlakNormal", "Label", { 1.8f, -1.3f, 0.13f, 0.09f }, "Flak", Look::AmmoNormal },
        { "ProjectileFlakChosen", "Label", { 1.8f, -1.3f, 0.13f, 0.09f }, "Flak", Look::AmmoChosen },
        { "ProjectileFlakEmpty", "Label", { 1.8f, -1.3f, 0.13f, 0.09f }, "Flak", Look::AmmoEmpty },
        { "TeleportName", "TextLabel", { 0.64f, -1.13f, 0.38f, 0.06f }, "Teleport", Look::Outlined },
        { "TeleportGlow", "Label", { 0.64f, -1.3f, 0.4f, 0.08f }, nullptr, Look::Glow },
        { "TeleportTrack", "Label", { 0.64f, -1.3f, 0.38f, 0.06f }, nullptr, Look::Track },
        { "TeleportBar", "ProgressBar", { 0.64f, -1.3f, 0.36f, 0.04f }, nullptr, Look::Teleport },
        { "HealthLevelBar", "ProgressBar", { -1.52f, -1.3f, 0.36f, 0.04f }, nullptr, Look::Health } } },
    { "punkoutput",
      { { "Killer", "TextView", { -1.55f, 1.15f, 0.42f, 0.3f }, nullptr, Look::News },
        { "Punked", "TextView", { -0.98f, 1.15f, 0.14f, 0.3f }, nullptr, Look::News },
        { "Victim", "TextView", { -0.41f, 1.15f, 0.42f, 0.3f }, nullptr, Look::News } } },
};

/// the loading screen, written as it stands only
const Page ProgressPage = { "progressbar",
                            { { "Loading", "TextLabel", { 0.0f, -0.7f, 1.0f, 0.1f }, "Loading", Look::Title },
                              { "ProgressBackground", "Label", { 0.0f, -0.95f, 1.2f, 0.08f }, nullptr, Look::Track },
                              { "ProgressBar", "ProgressBar", { 0.0f, -0.95f, 1.18f, 0.06f }, nullptr, Look::Reload },
                              { "OkButton", "Button", { 0.0f, BottomRow, 0.3f, ButtonH }, "OK" } } };

/// the two splash pages shown before the menu, written as they stand only
const Page SplashPages[] = {
    { "splash1",
      { { "Title", "Label", { 0.0f, 0.25f, 1.3f, 0.28f }, "Tarnhold", Look::Plaque },
        { "Subtitle", "TextLabel", { 0.0f, -0.25f, 1.2f, 0.1f }, "Towers, shells and wits", Look::Outlined } } },
    { "splash2",
      { { "MenuPanel", "Label", { 0.0f, 0.0f, 1.2f, 0.5f }, nullptr, Look::Panel },
        { "MenuTitle", "TextLabel", { 0.0f, 0.2f, 1.1f, 0.14f }, "Made by the Tarnhold team", Look::Title },
        { "Engine", "TextLabel", { 0.0f, -0.15f, 1.1f, 0.08f }, "on an engine of its own", Look::Text } } },
};

/// what the containers of the pages hold, placed on the container
const Container Containers[] = {
    { "NumTowersIncDecButtonFrame",
      { { "IncreaseNumOfTowers", "Button", { 0.4f, 0.0f, StepW, 0.07f }, ">" },
        { "DecreaseNumOfTowers", "Button", { -0.4f, 0.0f, StepW, 0.07f }, "<" } } },
    { "TimeIncDecButtonFrame",
      { { "IncreaseDeployTime", "Button", { 0.4f, 0.0f, StepW, 0.07f }, ">" },
        { "DecreaseDeployTime", "Button", { -0.4f, 0.0f, StepW, 0.07f }, "<" } } },
    { "LevelNumIncDecButtonFrame",
      { { "IncreaseLevelNum", "Button", { 0.4f, 0.0f, StepW, 0.07f }, ">" },
        { "DecreaseLevelNum", "Button", { -0.4f, 0.0f, StepW, 0.07f }, "<" } } },
    { "LevelInfo", { { "SimpleTextViewLabel", "TextLabel", { 0.0f, 0.0f, 0.75f, 0.12f }, nullptr, Look::Text } } },
    { "Frame_Player",
      { { "Color", "Label", { -0.74f, 0.0f, 0.06f, 0.055f }, nullptr, Look::Swatch },
        { "Name", "TextLabel", { 0.05f, 0.0f, 0.6f, 0.06f }, nullptr, Look::Text },
        { "Ready", "CheckButton", { 0.8f, 0.0f, 0.055f, 0.055f } },
        { "ColorLButton", "Button", { -0.86f, 0.0f, 0.045f, 0.055f }, "<", Look::Kind, "ColorL" },
        { "ColorRButton", "Button", { -0.62f, 0.0f, 0.045f, 0.055f }, ">", Look::Kind, "ColorR" } } },
};

/// a slider knob's length on its range: a slider with no content of its own shows a tenth of it
const float KnobShare = 0.1f;

/// the parts of the composite kinds, placed in units of the element's half extents: a text entry's text and
/// cursor, a slider's range and knob, a text view's slider, item area and line template
const Container Parts[] = {
    { "TextEntry",
      { { "text", "TextLabel", { 0.0f, 0.0f, 0.94f, 0.8f }, nullptr, Look::Line },
        { "cursor", "Label", { -0.9f, 0.0f, 0.012f, 0.6f }, nullptr, Look::Knob } } },
    { "HSlider",
      { { "range", "Label", { 0.0f, 0.0f, 1.0f, 0.3f }, nullptr, Look::Track },
        { "knob", "Icon", { 0.0f, 0.0f, KnobShare, 1.0f }, nullptr, Look::Knob } } },
    { "VSlider",
      { { "range", "Label", { 0.0f, 0.0f, 0.3f, 1.0f }, nullptr, Look::Track },
        { "knob", "Icon", { 0.0f, 0.0f, 1.0f, KnobShare }, nullptr, Look::Knob } } },
    { "TextView",
      { { "slider", "VSlider", { 0.94f, 0.0f, 0.05f, 0.98f }, nullptr, Look::Hidden },
        { "area", "Label", { -0.05f, 0.0f, 0.93f, 0.98f }, nullptr, Look::View },
        { "line", "TextLabel", { -0.05f, 0.0f, 0.9f, 0.08f }, nullptr, Look::Line } } },
    // a score column: its lines take its whole width (a caption that wraps would push its values below their row)
    { "TableView",
      { { "slider", "VSlider", { 0.99f, 0.0f, 0.01f, 0.98f }, nullptr, Look::Hidden },
        { "area", "Label", { 0.0f, 0.0f, 0.98f, 0.98f }, nullptr, Look::View },
        { "line", "TextLabel", { 0.0f, 0.0f, 0.98f, 0.05f }, nullptr, Look::TableLine } } },
    { "NewsView",
      { { "slider", "VSlider", { 0.94f, 0.0f, 0.05f, 0.98f }, nullptr, Look::Hidden },
        { "area", "Label", { -0.05f, 0.0f, 0.93f, 0.98f }, nullptr, Look::Hidden },
        { "line", "TextLabel", { -0.05f, 0.0f, 0.9f, 0.08f }, nullptr, Look::Line } } },
};
/// the player frames of "Frame_AllPlayers", one per team colour, one under another from its top
const int NumPlayerFrames = 8;
const float PlayerRowHalfHeight = 0.065f;
const float PlayerRowStep = 0.16f;

/// true for a page laid over the game view
bool
IsOverlayPage(const char* name)
{
    for (const char* overlay : OverlayPages)
    {
        if (0 == strcmp(overlay, name))
        {
            return true;
        }
    }
    return false;
}

/// the elements a container or composite kind holds, empty for none
std::initializer_list<PageElement>
ElementsOf(const Container* table, size_t count, const char* name)
{
    for (size_t i = 0; i < count; i++)
    {
        if (0 == strcmp(table[i].name, name))
        {
            return table[i].elements;
        }
    }
    return {};
}

/// the look a kind shows unless its element names another
Look
KindLook(const std::string& kind)
{
    const std::pair<const char*, Look> looks[] = {
        { "Button", Look::Button },     { "TextButton", Look::Button }, { "CheckButton", Look::Check },
        { "TextEntry", Look::Entry },   { "TextView", Look::Hidden },   { "Frame", Look::Hidden },
        { "HSlider", Look::Hidden },    { "VSlider", Look::Hidden },    { "TextLabel", Look::Text },
        { "ProgressBar", Look::Health }, { "Icon", Look::Knob },
    };
    for (const auto& [name, look] : looks)
    {
        if (kind == name)
        {
            return look;
        }
    }
    return Look::Panel;
}

/// the looks drawn behind the elements beside them
const Look BackgroundLooks[] = { Look::Panel, Look::Row, Look::Track, Look::View, Look::Glow, Look::Hidden };

/// the draw order of a look on an element a number of levels below the canvas: deeper elements over their
/// containers, foreground looks over the background looks beside them (the GUI pass otherwise draws the shapes
/// nearest the middle of the view last)
int
RenderPriority(int depth, Look look)
{
    const bool background = std::find(std::begin(BackgroundLooks), std::end(BackgroundLooks), look) !=
                            std::end(BackgroundLooks);
    return 2 * depth + (background ? 0 : 1);
}

/// the levels between a node and an ancestor
int
DepthOf(nRoot* node, const nRoot* ancestor)
{
    int depth = 0;
    for (nRoot* parent = node->GetParent(); parent && (parent != ancestor); parent = parent->GetParent())
    {
        depth++;
    }
    return depth;
}

/// the look nodes of a page element, each with a textured shape
const char* const StateNodes[] = { "normal", "pressed", "mouseover", "disabled" };
const char* const ElementTexture = "textures:system/white.dds";

/// the text colours of a text button's looks
const char* const ButtonTextStates[] = { "Normal", "Pressed", "MouseOver", "Disabled" };

/// the text attributes of a text label: its text in the game font at a height and colour, centred, with its
/// background shown when its look has one
void
SetTextAttrs(nTransformNode* node, const char* text, const LookStyle& style)
{
    node->SetStringAttr("olGuiText", text ? text : "");
    node->SetBoolAttr("olGuiLocalize", false);
    node->SetBoolAttr("olGuiWordBreak", false);
    node->SetBoolAttr("olGuiShowBackground", style.states[0].w > 0.0f);
    node->SetStringAttr("olGuiTypeFace", "BunnyGirl");
    node->SetStringAttr("olGuiFilePath", "");
    node->SetIntAttr("olGuiHeight", style.textHeight);
    node->SetStringAttr("olGuiWeight", "Normal");
    node->SetBoolAttr("olGuiItalic", false);
    node->SetBoolAttr("olGuiUnderline", false);
    node->SetBoolAttr("olGuiAntiAliased", true);
    node->SetStringAttr("olGuiHAlignment", style.leftAligned ? "Left" : "Center");
    node->SetStringAttr("olGuiVAlignment", "VCenter");
    node->SetVector4Attr("olGuiColor", style.textColour);
    node->SetFloatAttr("olGuiAlpha", 1.0f);
}
} // namespace

GuiResourceWriter::GuiResourceWriter(nKernelServer* kernel) :
    kernel(kernel),
    root(nullptr),
    canvas(nullptr)
{
    if (!this->kernel->Lookup("/sys/servers/script"))
    {
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
    }
}

GuiResourceWriter::~GuiResourceWriter()
{
    this->Discard();
}

void
GuiResourceWriter::Begin(const char* name)
{
    this->Discard();
    const std::string path = std::string("/tools/guiwriter/") + name;
    this->root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", path.c_str()));
    this->canvas = this->Add(this->root, "canvas", "Canvas", vector2(0.0f, 0.0f), FullViewHalfSize);
}

nTransformNode*
GuiResourceWriter::Add(nRoot* parent, const char* name, const char* kind, const vector2& center,
                       const vector2& halfSize)
{
    this->kernel->PushCwd(parent);
    nTransformNode* node = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", name));
    this->kernel->PopCwd();
    node->SetBoolAttr("olGui", true);
    node->SetStringAttr("olGuiType", kind);
    node->SetPosition(vector3(center.x, center.y, 0.0f));
    node->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(halfSize.x, halfSize.y, 0.0f)));
    return node;
}

bool
GuiResourceWriter::Save(const std::string& folder)
{
    n_assert(0 != this->root);
    const std::filesystem::path guiFolder = std::filesystem::path(folder) / "gui";
    std::error_code error;
    std::filesystem::create_directories(guiFolder, error);
    const std::string file = (guiFolder / (std::string(this->root->GetName()) + ".hx2")).string();
    const bool saved = !error && this->root->SaveAs(file.c_str());
    this->Discard();
    return saved;
}

bool
GuiResourceWriter::WriteFixtureSet(const std::string& folder)
{
    bool saved = WriteQuadMesh(folder, "guiquad", vector2(1.0f, 1.0f)) &&
                 WriteQuadMesh(folder, "guivideoquad", VideoFrameUv);
    for (const Page& page : SplashPages)
    {
        this->Begin(page.name);
        this->AddElements(this->canvas, page.elements, OnParent);
        saved &= this->Save(folder);
    }
    this->Begin(ProgressPage.name);
    this->AddElements(this->canvas, ProgressPage.elements, OnParent);
    saved &= this->Save(folder);
    for (const char* suffix : { "", "_43" })
    {
        for (const Page& page : Pages)
        {
            this->Begin((std::string(page.name) + suffix).c_str());
            if (IsOverlayPage(page.name))
            {
                this->canvas->SetBoolAttr("olGuiClickThrough", true);
            }
            this->AddElements(this->canvas, page.elements, OnParent);
            saved &= this->Save(folder);
        }
        for (const ColumnMenu& menu : ColumnMenus)
        {
            this->Begin((std::string(menu.name) + suffix).c_str());
            this->AddColumnMenu(menu);
            saved &= this->Save(folder);
        }
        for (int page = 0; page < NumHowToPages; page++)
        {
            this->Begin(("menu_howto" + std::to_string(page) + suffix).c_str());
            this->AddHowToPage(page);
            saved &= this->Save(folder);
        }
    }
    return saved;
}

void
GuiResourceWriter::AddColumnMenu(const ColumnMenu& menu)
{
    this->AddElements(this->canvas,
                      { { "MenuPanel", "Label", ColumnPanel, nullptr, Look::Panel },
                        { "MenuTitle", "TextLabel", ColumnTitle, menu.title, Look::Title } },
                      OnParent);
    for (size_t row = 0; row < std::size(menu.buttons); row++)
    {
        const auto& [name, caption] = menu.buttons[row];
        const Box box = { 0.0f, ColumnTop - ColumnStep * (float)row, MenuButtonW, ButtonH };
        this->AddElements(this->canvas, { { name, "Button", box, caption } }, OnParent);
    }
}

void
GuiResourceWriter::AddHowToPage(int page)
{
    const std::string title =
        "How to Play (" + std::to_string(page + 1) + "/" + std::to_string(NumHowToPages) + ")";
    this->AddElements(this->canvas,
                      { { "MenuTitle", "TextLabel", { 0.0f, 1.32f, 1.2f, 0.12f }, title.c_str(), Look::Outlined },
                        { "Video", "Label", VideoBox, nullptr, Look::Picture, nullptr, VideoTexture },
                        { "BackToMenu", "Button", { 0.0f, BottomRow, 0.35f, ButtonH }, "Back" } },
                      OnParent);
    for (int line = 0; line < (int)std::size(HowToControls[page]); line++)
    {
        const std::string name = "Controls" + std::to_string(line);
        const Box box = { 0.0f, HowToLineTop - HowToLineStep * (float)line, 1.3f, 0.06f };
        this->AddElements(this->canvas, { { name.c_str(), "TextLabel", box, HowToControls[page][line], Look::Outlined } },
                          OnParent);
    }
    if (page > 0)
    {
        this->AddElements(this->canvas, { { "Previous", "Button", { -1.3f, BottomRow, 0.35f, ButtonH }, "Previous" } },
                          OnParent);
    }
    if ((page + 1) < NumHowToPages)
    {
        this->AddElements(this->canvas, { { "Next", "Button", { 1.3f, BottomRow, 0.35f, ButtonH }, "Next" } },
                          OnParent);
    }
}

void
GuiResourceWriter::AddElements(nTransformNode* parent, std::initializer_list<PageElement> elements,
                               const vector2& unit)
{
    for (const PageElement& element : elements)
    {
        this->AddFixtureElement(parent, element, vector2(element.box.x * unit.x, element.box.y * unit.y),
                                vector2(element.box.w * unit.x, element.box.h * unit.y));
    }
}

nTransformNode*
GuiResourceWriter::AddFixtureElement(nTransformNode* parent, const PageElement& element, const vector2& center,
                                     const vector2& halfSize)
{
    nTransformNode* node = this->Add(parent, element.name, element.kind, center, halfSize);
    const std::string kind = element.kind;
    const bool text = (kind == "TextLabel") || (kind == "TextButton");
    const Look look = (Look::Kind == element.look) ? KindLook(kind) : element.look;
    const LookStyle& style = LookStyles[(int)look];
    this->AddStates(node, element.texture ? element.texture : ElementTexture, style, halfSize,
                    text ? GuiTextShader : GuiShader, kind == "TextLabel",
                    RenderPriority(DepthOf(node, this->root), look));
    if (text)
    {
        SetTextAttrs(node, element.text, style);
    }
    else if (element.text)
    {
        this->AddCaption(node, element.text, style, halfSize);
    }
    if (kind == "TextButton")
    {
        for (const char* state : ButtonTextStates)
        {
            node->SetVector4Attr((std::string("olGuiColor") + state).c_str(), style.textColour);
        }
    }
    if (kind == "ProgressBar")
    {
        node->SetStringAttr("olGuiProgressDirection", "Horizontal");
        node->SetStringAttr("olGuiHAlignment", "Left");
        node->SetStringAttr("olGuiVAlignment", "VCenter");
    }
    if ((kind == "Button") || (kind == "CheckButton") || (kind == "TextButton"))
    {
        node->SetStringAttr("olGuiEvent", element.event ? element.event : element.name);
    }
    if (kind == "HSlider")
    {
        // dragged along x, its position growing to the right
        node->SetBoolAttr("olGuiHorizontal", true);
        node->SetStringAttr("olGuiDirection", "Up");
    }
    if (kind == "TextEntry")
    {
        node->SetStringAttr("olGuiCharRestrictionSet", "");
        node->SetBoolAttr("olGuiPasswordMode", false);
        node->SetBoolAttr("olGuiTextPanning", false);
        node->SetBoolAttr("olGuiMapping", false);
    }
    const char* parts = (Look::Table == look) ? "TableView" : (Look::News == look) ? "NewsView" : element.kind;
    this->AddElements(node, ElementsOf(Parts, std::size(Parts), parts), halfSize);
    this->AddElements(node, ElementsOf(Containers, std::size(Containers), element.name), OnParent);
    if (0 == strcmp(element.name, "Frame_AllPlayers"))
    {
        this->AddPlayerFrames(node, halfSize);
    }
    return node;
}

void
GuiResourceWriter::AddCaption(nTransformNode* node, const char* text, const LookStyle& style,
                              const vector2& halfSize)
{
    nTransformNode* caption = this->Add(node, CaptionName, "TextLabel", vector2(0.0f, 0.0f), halfSize);
    caption->SetBoolAttr("olGuiClickThrough", true);
    const LookStyle captionStyle = { { Clear, Clear, Clear, Clear }, style.textHeight, style.textColour };
    this->AddStates(caption, ElementTexture, captionStyle, halfSize, GuiTextShader, true,
                    RenderPriority(DepthOf(caption, this->root), Look::Text));
    SetTextAttrs(caption, text, captionStyle);
}

void
GuiResourceWriter::AddPlayerFrames(nTransformNode* node, const vector2& halfSize)
{
    const float top = halfSize.y - PlayerRowHalfHeight;
    for (int i = 0; i < NumPlayerFrames; i++)
    {
        const std::string name = "Frame_Player" + std::to_string(i);
        const PageElement row = { name.c_str(), "Frame", { 0.0f, top - (float)i * PlayerRowStep, halfSize.x,
                                                           PlayerRowHalfHeight }, nullptr, Look::Row };
        nTransformNode* frame = this->AddFixtureElement(node, row, vector2(row.box.x, row.box.y),
                                                        vector2(row.box.w, row.box.h));
        this->AddElements(frame, ElementsOf(Containers, std::size(Containers), "Frame_Player"), OnParent);
    }
}

void
GuiResourceWriter::Discard()
{
    if (this->root)
    {
        this->root->Release();
        this->root = nullptr;
        this->canvas = nullptr;
    }
}

void
GuiResourceWriter::AddStates(nTransformNode* node, const char* texture, const LookStyle& style,
                             const vector2& halfSize, const char* shader, bool normalOnly, int priority)
{
    const size_t states = normalOnly ? 1 : std::size(StateNodes);
    for (size_t state = 0; state < states; state++)
    {
        this->kernel->PushCwd(node);
        nTransformNode* stateNode =
            static_cast<nTransformNode*>(this->kernel->New("ntransformnode", StateNodes[state]));
        // the unit quad scaled to the element's box; a text button lays its text into its look's box
        stateNode->SetScale(vector3(halfSize.x, halfSize.y, 1.0f));
        stateNode->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
        this->kernel->PushCwd(stateNode);
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"));
        shape->SetMesh((0 == strcmp(texture, VideoTexture)) ? VideoQuadMesh : QuadMesh);
        shape->SetRenderPri(priority);
        shape->SetShader(shader);
        shape->SetTexture(nShaderState::DiffMap0, texture);
        shape->SetVector(nShaderState::MatDiffuse, style.states[state]);
        // a text look's background opacity; the plain look takes its opacity from its colour
        shape->SetFloat(nShaderState::MatTransparency, (shader == GuiTextShader) ? style.states[state].w : 0.0f);
        this->kernel->PopCwd();
        this->kernel->PopCwd();
    }
}

bool
GuiResourceWriter::WriteQuadMesh(const std::string& folder, const char* name, const vector2& uvExtent)
{
    // corners counter-clockwise from the bottom left; v runs down the texture
    const vector2 corners[4] = { { -1.0f, -1.0f }, { 1.0f, -1.0f }, { 1.0f, 1.0f }, { -1.0f, 1.0f } };
    nMeshBuilder builder;
    for (const vector2& corner : corners)
    {
        nMeshBuilder::Vertex v;
        v.SetCoord(vector3(corner.x, corner.y, 0.0f));
        v.SetUv(0, vector2((corner.x + 1.0f) * 0.5f * uvExtent.x, (1.0f - corner.y) * 0.5f * uvExtent.y));
        builder.AddVertex(v);
    }
    for (const int* triangle : { QuadTriangles[0], QuadTriangles[1] })
    {
        nMeshBuilder::Triangle t;
        t.SetVertexIndices(triangle[0], triangle[1], triangle[2]);
        builder.AddTriangle(t);
    }
    const std::filesystem::path file = std::filesystem::path(folder) / "gui" / (std::string(name) + ".nvx2");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return !error && builder.Save(file.string().c_str());
}
} // namespace Tools
