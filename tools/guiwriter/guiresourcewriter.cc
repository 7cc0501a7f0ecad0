//------------------------------------------------------------------------------
//  guiresourcewriter.cc
//------------------------------------------------------------------------------
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "tools/nmeshbuilder.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iterator>

namespace Tools
{
/// an element of a fixture page; buttons raise their event, or their name when they have none; the
/// element's look shows its texture, or the white one when it has none, tinted by its colour
struct PageElement
{
    const char* name;
    const char* kind;
    const char* event = nullptr;
    const char* texture = nullptr;
    vector4 colour = vector4(1.0f, 1.0f, 1.0f, 1.0f);
};

namespace
{
/// the texture of the how-to pages' video element
const char* const VideoTexture = "textures:gui/howto_video.dds";
/// the half extents of a full 4:3 view
const vector2 FullViewHalfSize(2.0f, 1.5f);
/// the quad every look draws, from (-1, -1) to (1, 1), written beside the resources
const char* const QuadMesh = "gfxlib:gui/guiquad.nvx2";
/// the two triangles of the quad
const int QuadTriangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
/// the render path shaders of the looks: text kinds show their rendered text over the background
const char* const GuiShader = "gui";
const char* const GuiTextShader = "guitext";
/// the resources of the fixture set that hold nothing but their canvas
const char* const EmptyResources[] = { "splash1", "splash2" };
/// the pages laid over the game view: the mouse reaches the world through their canvas
const char* const OverlayPages[] = { "deploy_ui", "punkoutput", "tower_ui" };

/// a fixture page, written as it stands and as its 4:3 variant
struct Page
{
    const char* name;
    std::initializer_list<PageElement> elements;
};

/// the elements held by a container element of the pages
struct Container
{
    const char* name;
    std::initializer_list<PageElement> elements;
};

/// the colour of the start page's title
const vector4 StartTitleColour(1.0f, 0.8f, 0.2f, 1.0f);

/// the menu pages with the elements the menus bind or click
const Page Pages[] = {
    { "start_menu", { { "Title", "Label", nullptr, nullptr, StartTitleColour } } },
    { "main_menu_1",
      { { "NewGame", "Button" }, { "Options", "Button" }, { "HowTo", "Button" }, { "Exit", "Button" } } },
    { "confirmation_gui", { { "Exit", "Button" }, { "BackToMenu", "Button" } } },
    { "in_game_menu",
      { { "ResumeGame", "Button" },
        { "VideoOptions", "Button" },
        { "AudioOptions", "Button" },
        { "ExitGame", "Button" } } },
    { "in_game_videooptions",
      { { "AASamples", "TextLabel" },
        { "AALeft", "Button" },
        { "AARight", "Button" },
        { "FullscreenCheck", "CheckButton" },
        { "VSyncCheck", "CheckButton" },
        { "Apply", "Button" },
        { "Back", "Button" } } },
    { "in_game_audiooptions",
      { { "MusicVolumeSlider", "HSlider" },
        { "EffectVolumeSlider", "HSlider" },
        { "MuteCheck", "CheckButton", "Mute" },
        { "Mute", "Button" },
        { "Back", "Button" } } },
    { "menu_options",
      { { "VideoOptions", "Button" },
        { "AudioOptions", "Button" },
        { "Credits", "Button" },
        { "BackToMenu", "Button" } } },
    { "menu_credits", { { "BackToMenu", "Button" } } },
    { "menu_howto0", { { "Video", "Label", nullptr, VideoTexture }, { "Next", "Button" }, { "BackToMenu", "Button" } } },
    { "menu_howto1",
      { { "Video", "Label", nullptr, VideoTexture }, { "Previous", "Button" }, { "Next", "Button" }, { "BackToMenu", "Button" } } },
    { "menu_howto2", { { "Video", "Label", nullptr, VideoTexture }, { "Previous", "Button" }, { "BackToMenu", "Button" } } },
    { "menu_videooptions",
      { { "AASamples", "TextLabel" },
        { "Resolution", "Label" },
        { "ResX", "TextEntry" },
        { "ResY", "TextEntry" },
        { "AALeft", "Button" },
        { "AARight", "Button" },
        { "FullscreenCheck", "CheckButton" },
        { "VSyncCheck", "CheckButton" },
        { "Apply", "Button" },
        { "Back", "Button" } } },
    { "menu_audiooptions",
      { { "MusicVolumeSlider", "HSlider" },
        { "EffectVolumeSlider", "HSlider" },
        { "MuteCheck", "CheckButton", "Mute" },
        { "Mute", "Button" },
        { "Back", "Button" } } },
    { "new_game",
      { { "TitleLabel", "Label" },
        { "NameEntry", "TextEntry" },
        { "IPEntry", "TextEntry" },
        { "HostGame", "Button" },
        { "JoinGame", "Button" },
        { "BackToMenu", "Button" } } },
    { "host_game",
      { { "TitleLabel", "Label" },
        { "StartButton", "Button", "StartGame" },
        { "NumberOfTowers", "TextEntry" },
        { "DeployTime", "TextEntry" },
        { "LevelNumber", "TextEntry" },
        { "NumTowersIncDecButtonFrame", "Frame" },
        { "TimeIncDecButtonFrame", "Frame" },
        { "LevelNumIncDecButtonFrame", "Frame" },
        { "Level1", "Label" },
        { "Level2", "Label" },
        { "LevelInfo", "Frame" },
        { "ChatView", "TextView" },
        { "ChatEntry", "TextEntry" },
        { "IPLabel", "TextLabel" },
        { "Frame_AllPlayers", "Frame" },
        { "Leave", "Button" } } },
    { "deploy_ui",
      { { "TimeLabel", "TextLabel" },
        { "MessageIcon", "Label" },
        { "WaitingForOtherPlayers", "Label" },
        { "ReadyButton", "Button", "Ready" },
        { "TowersLeftLabel", "TextLabel" } } },
    { "lost_gui", { { "Spectate", "Button" }, { "Leave", "Button" } } },
    { "won_gui", { { "Leave", "Button" } } },
    { "connection_lost_gui", { { "Spectate", "Button" }, { "Leave", "Button" } } },
    { "score_gui",
      { { "Name", "TextView" },
        { "ProjFired", "TextView" },
        { "ProjHit", "TextView" },
        { "HitPerc", "TextView" },
        { "TowersDest", "TextView" },
        { "TowersLost", "TextView" },
        { "DidPunk", "TextView" },
        { "GotPunked", "TextView" },
        { "TeamPunk", "TextView" },
        { "Score", "TextView" },
        { "TextButton", "TextButton", "Next" },
        { "BackToMenu", "Button" } } },
    { "tower_ui",
      { { "ReloadBar", "ProgressBar" },
        { "FirePowerBar", "Label" },
        { "Crosshair", "Label" },
        { "Punked1", "Label" },
        { "Punked2", "Label" },
        { "Punked3", "Label" },
        { "Punked4", "Label" },
        { "Punked5", "Label" },
        { "ReloadBG", "Label" },
        { "PunkedIcon", "Label" },
        { "ProjectileExploding", "TextLabel" },
        { "ProjectileSmoke", "TextLabel" },
        { "ProjectileFlak", "TextLabel" },
        { "ProjectileExplodingNormal", "Label" },
        { "ProjectileExplodingChosen", "Label" },
        { "ProjectileExplodingEmpty", "Label" },
        { "ProjectileSmokeNormal", "Label" },
        { "ProjectileSmokeChosen", "Label" },
        { "ProjectileSmokeEmpty", "Label" },
        { "ProjectileFlakNormal", "Label" },
        { "ProjectileFlakChosen", "Label" },
        { "ProjectileFlakEmpty", "Label" },
        { "TeleportBar", "ProgressBar" },
        { "TeleportGlow", "Label" },
        { "HealthLevelBar", "ProgressBar" } } },
    { "punkoutput", { { "Killer", "TextView" }, { "Punked", "TextView" }, { "Victim", "TextView" } } },
};

/// the loading screen, written as it stands only
const Page ProgressPage = { "progressbar",
                            { { "Loading", "TextLabel" },
                              { "ProgressBackground", "Label" },
                              { "ProgressBar", "ProgressBar" },
                              { "OkButton", "Button" } } };

/// what the containers of the pages hold
const Container Containers[] = {
    { "NumTowersIncDecButtonFrame", { { "IncreaseNumOfTowers", "Button" }, { "DecreaseNumOfTowers", "Button" } } },
    { "TimeIncDecButtonFrame", { { "IncreaseDeployTime", "Button" }, { "DecreaseDeployTime", "Button" } } },
    { "LevelNumIncDecButtonFrame", { { "IncreaseLevelNum", "Button" }, { "DecreaseLevelNum", "Button" } } },
    { "LevelInfo", { { "SimpleTextViewLabel", "TextLabel" } } },
    { "Frame_Player",
      { { "Color", "Label" },
        { "Name", "TextLabel" },
        { "Ready", "CheckButton" },
        { "ColorLButton", "Button", "ColorL" },
        { "ColorRButton", "Button", "ColorR" } } },
};

/// the parts of the composite kinds: a text entry's text and cursor, a slider's range and knob,
/// a text view's slider, item area and line template
const Container Parts[] = {
    { "TextEntry", { { "text", "TextLabel" }, { "cursor", "Label" } } },
    { "HSlider", { { "range", "Label" }, { "knob", "Icon" } } },
    { "TextView", { { "slider", "VSlider" }, { "area", "Label" }, { "line", "TextLabel" } } },
};
/// the slider kinds, which take the slider's parts
const char* const SliderKinds[] = { "HSlider", "VSlider" };
/// the player frames of "Frame_AllPlayers", one per team colour
const int NumPlayerFrames = 8;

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

/// the look nodes of a page element, each with a textured shape
const char* const StateNodes[] = { "normal", "pressed", "mouseover", "disabled" };
const char* const ElementTexture = "textures:system/white.dds";

/// the half extents of a page element; elements are stacked from the top of the view
const vector2 ElementHalfSize(0.5f, 0.1f);
const float ElementTop = 1.2f;
const float ElementSpacing = 0.25f;

/// the text colours of a text button's looks
const char* const ButtonTextStates[] = { "Normal", "Pressed", "MouseOver", "Disabled" };

/// the text attributes of a text label: empty, the game font, centred, white
void
SetTextAttrs(nTransformNode* node)
{
    node->SetStringAttr("olGuiText", "");
    node->SetBoolAttr("olGuiLocalize", false);
    node->SetBoolAttr("olGuiWordBreak", false);
    node->SetBoolAttr("olGuiShowBackground", false);
    node->SetStringAttr("olGuiTypeFace", "BunnyGirl");
    node->SetStringAttr("olGuiFilePath", "");
    node->SetIntAttr("olGuiHeight", 12);
    node->SetStringAttr("olGuiWeight", "Normal");
    node->SetBoolAttr("olGuiItalic", false);
    node->SetBoolAttr("olGuiUnderline", false);
    node->SetBoolAttr("olGuiAntiAliased", true);
    node->SetStringAttr("olGuiHAlignment", "Center");
    node->SetStringAttr("olGuiVAlignment", "VCenter");
    node->SetVector4Attr("olGuiColor", vector4(1.0f, 1.0f, 1.0f, 0.0f));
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
    bool saved = WriteQuadMesh(folder);
    for (const char* name : EmptyResources)
    {
        saved &= this->WriteEmpty(folder, name);
    }
    this->Begin(ProgressPage.name);
    this->AddElements(this->canvas, ProgressPage.elements);
    saved &= this->Save(folder);
    for (const Page& page : Pages)
    {
        for (const char* suffix : { "", "_43" })
        {
            this->Begin((std::string(page.name) + suffix).c_str());
            if (IsOverlayPage(page.name))
            {
                this->canvas->SetBoolAttr("olGuiClickThrough", true);
            }
            this->AddElements(this->canvas, page.elements);
            saved &= this->Save(folder);
        }
    }
    return saved;
}

void
GuiResourceWriter::AddElements(nTransformNode* parent, std::initializer_list<PageElement> elements)
{
    float y = ElementTop;
    for (const PageElement& element : elements)
    {
        this->AddFixtureElement(parent, element, vector2(0.0f, y));
        y -= ElementSpacing;
    }
}

nTransformNode*
GuiResourceWriter::AddFixtureElement(nTransformNode* parent, const PageElement& element, const vector2& center)
{
    nTransformNode* node = this->Add(parent, element.name, element.kind, center, ElementHalfSize);
    const std::string kind = element.kind;
    const bool text = (kind == "TextLabel") || (kind == "TextButton");
    this->AddStates(node, element.texture ? element.texture : ElementTexture, element.colour, ElementHalfSize,
                    text ? GuiTextShader : GuiShader);
    if (text)
    {
        SetTextAttrs(node);
    }
    if (kind == "TextButton")
    {
        for (const char* state : ButtonTextStates)
        {
            node->SetVector4Attr((std::string("olGuiColor") + state).c_str(), vector4(1.0f, 1.0f, 1.0f, 0.0f));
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
    if (kind == "TextEntry")
    {
        node->SetStringAttr("olGuiCharRestrictionSet", "");
        node->SetBoolAttr("olGuiPasswordMode", false);
        node->SetBoolAttr("olGuiTextPanning", false);
        node->SetBoolAttr("olGuiMapping", false);
    }
    const char* partsKind = element.kind;
    for (const char* slider : SliderKinds)
    {
        if (kind == slider)
        {
            partsKind = "HSlider";
        }
    }
    this->AddElements(node, ElementsOf(Parts, std::size(Parts), partsKind));
    this->AddElements(node, ElementsOf(Containers, std::size(Containers), element.name));
    if (0 == strcmp(element.name, "Frame_AllPlayers"))
    {
        for (int i = 0; i < NumPlayerFrames; i++)
        {
            const std::string name = "Frame_Player" + std::to_string(i);
            nTransformNode* frame = this->AddFixtureElement(node, { name.c_str(), "Frame" }, vector2(0.0f, 0.0f));
            this->AddElements(frame, ElementsOf(Containers, std::size(Containers), "Frame_Player"));
        }
    }
    return node;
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
GuiResourceWriter::AddStates(nTransformNode* node, const char* texture, const vector4& colour, const vector2& halfSize,
                             const char* shader)
{
    for (const char* state : StateNodes)
    {
        this->kernel->PushCwd(node);
        nTransformNode* stateNode = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", state));
        // the unit quad scaled to the element's box
        stateNode->SetScale(vector3(halfSize.x, halfSize.y, 1.0f));
        this->kernel->PushCwd(stateNode);
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"));
        shape->SetMesh(QuadMesh);
        shape->SetShader(shader);
        shape->SetTexture(nShaderState::DiffMap0, texture);
        shape->SetVector(nShaderState::MatDiffuse, colour);
        shape->SetFloat(nShaderState::MatTransparency, 0.0f);
        this->kernel->PopCwd();
        this->kernel->PopCwd();
    }
}

bool
GuiResourceWriter::WriteQuadMesh(const std::string& folder)
{
    // corners counter-clockwise from the bottom left; v runs down the texture
    const vector2 corners[4] = { { -1.0f, -1.0f }, { 1.0f, -1.0f }, { 1.0f, 1.0f }, { -1.0f, 1.0f } };
    nMeshBuilder builder;
    for (const vector2& corner : corners)
    {
        nMeshBuilder::Vertex v;
        v.SetCoord(vector3(corner.x, corner.y, 0.0f));
        v.SetUv(0, vector2((corner.x + 1.0f) * 0.5f, (1.0f - corner.y) * 0.5f));
        builder.AddVertex(v);
    }
    for (const int* triangle : { QuadTriangles[0], QuadTriangles[1] })
    {
        nMeshBuilder::Triangle t;
        t.SetVertexIndices(triangle[0], triangle[1], triangle[2]);
        builder.AddTriangle(t);
    }
    const std::filesystem::path file = std::filesystem::path(folder) / "gui" / "guiquad.nvx2";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return !error && builder.Save(file.string().c_str());
}

bool
GuiResourceWriter::WriteEmpty(const std::string& folder, const char* name)
{
    this->Begin(name);
    return this->Save(folder);
}
} // namespace Tools
