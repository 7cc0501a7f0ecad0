//------------------------------------------------------------------------------
//  tests/framework/ui/widgetfixture.cc
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"

// Builds widget node trees in code, saves them as resources and opens them as windows whose events
// are logged. The node builders create children relative to the kernel's current directory, so
// each PushCwd is matched by a PopCwd before the builder returns. A test makes a root, adds
// widgets below its canvas, calls OpenSaved and then fetches elements with Child; window and log
// are set by OpenSaved and released here, before the base class tears down what they were built
// on.
void
WidgetTest::TearDown()
{
    // A test that never called OpenSaved has no window, and one that closed its window itself must
    // not have it closed again.
    if (this->window.isvalid())
    {
        if (this->window->IsOpen())
        {
            this->window->Close();
        }
        this->window = nullptr;
    }
    this->log = nullptr;
    GuiTest::TearDown();
}

// GuiNode makes the widget's own node; the visual and its shape are then created inside it by
// pushing each new parent as the current directory. Both names are fixed because Shape looks them
// up.
nTransformNode*
WidgetTest::LabelNode(nRoot* parent, const char* name, const char* kind, const vector2& center,
                      const vector2& halfSize)
{
    nTransformNode* node = this->GuiNode(parent, name, kind, center, halfSize);
    this->kernel->PushCwd(node);
    nTransformNode* visual = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "visual"));
    this->kernel->PushCwd(visual);
    nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"));
    this->kernel->PopCwd();
    this->kernel->PopCwd();
    shape->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
    shape->SetVector(nShaderState::MatDiffuse, vector4(1.0f, 1.0f, 1.0f, 1.0f));
    return node;
}

// The quad sits directly under the label node, while the text shape lies one level deeper in
// "normal".
nTransformNode*
WidgetTest::TextLabelNode(nRoot* parent, const char* name, const vector2& center, const vector2& halfSize,
                          float alpha)
{
    nTransformNode* node = this->GuiNode(parent, name, "TextLabel", center, halfSize);
    node->SetStringAttr("olGuiText", "");
    node->SetBoolAttr("olGuiLocalize", false);
    node->SetBoolAttr("olGuiWordBreak", false);
    node->SetBoolAttr("olGuiShowBackground", false);
    node->SetStringAttr("olGuiTypeFace", "Arial");
    node->SetStringAttr("olGuiFilePath", "");
    node->SetIntAttr("olGuiHeight", 12);
    node->SetStringAttr("olGuiWeight", "Normal");
    node->SetBoolAttr("olGuiItalic", false);
    node->SetBoolAttr("olGuiUnderline", false);
    node->SetBoolAttr("olGuiAntiAliased", true);
    node->SetStringAttr("olGuiHAlignment", "Center");
    node->SetStringAttr("olGuiVAlignment", "VCenter");
    // The alpha of 0 here is not what the text ends up with: the tooltip tests pass 0.8 as
    // olGuiAlpha and read 0.8 back from the text colour.
    node->SetVector4Attr("olGuiColor", vector4(1.0f, 1.0f, 0.5f, 0.0f));
    node->SetFloatAttr("olGuiAlpha", alpha);
    this->kernel->PushCwd(node);
    static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"))
        ->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
    this->kernel->PushCwd(this->kernel->New("ntransformnode", "normal"));
    static_cast<nShapeNode*>(this->kernel->New("nshapenode", "text"))->SetFloat(nShaderState::MatTransparency, 0.0f);
    this->kernel->PopCwd();
    this->kernel->PopCwd();
    return node;
}

// The name serves as the button's text too, with localizing off so that it is taken as it stands.
nTransformNode*
WidgetTest::TextButtonNode(nRoot* parent, const char* name, const vector2& center, const vector2& halfSize,
                           const char* eventName)
{
    nTransformNode* node = this->GuiNode(parent, name, "TextButton", center, halfSize);
    node->SetStringAttr("olGuiEvent", eventName);
    node->SetBoolAttr("olGuiShowBackground", true);
    node->SetStringAttr("olGuiText", name);
    node->SetBoolAttr("olGuiLocalize", false);
    node->SetBoolAttr("olGuiWordBreak", false);
    node->SetStringAttr("olGuiTypeFace", "Arial");
    node->SetStringAttr("olGuiFilePath", "");
    node->SetIntAttr("olGuiHeight", 12);
    node->SetStringAttr("olGuiWeight", "Normal");
    node->SetBoolAttr("olGuiItalic", false);
    node->SetBoolAttr("olGuiUnderline", false);
    node->SetBoolAttr("olGuiAntiAliased", false);
    node->SetStringAttr("olGuiHAlignment", "Center");
    node->SetStringAttr("olGuiVAlignment", "VCenter");
    node->SetFloatAttr("olGuiAlpha", 1.0f);
    for (const char* state : { "Normal", "Pressed", "MouseOver", "Disabled" })
    {
        // Gives olGuiColorNormal, olGuiColorPressed and so on; the joined string lives until the
        // call returns, so its c_str stays valid for it.
        node->SetVector4Attr((std::string("olGuiColor") + state).c_str(), vector4(1.0f, 1.0f, 1.0f, 1.0f));
    }
    for (const char* state : { "normal", "pressed", "mouseover", "disabled" })
    {
        // The state nodes get no widget kind, and sit at the button's centre with its full size.
        this->kernel->PushCwd(this->GuiNode(node, state, nullptr, vector2(0.0f, 0.0f), halfSize));
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"));
        shape->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
        shape->SetFloat(nShaderState::MatTransparency, 1.0f);
        this->kernel->PopCwd();
    }
    return node;
}

// The half extents are three times a tile's 0.125 by 0.05, so the nine tiles fill the background
// without gaps.
nTransformNode*
WidgetTest::TiledLabelNode(nRoot* parent, const char* name, const vector2& center)
{
    nTransformNode* background = this->GuiNode(parent, name, "TiledLabel", center, vector2(0.375f, 0.15f));
    // corners, then the left, top, centre, bottom and right tiles
    const vector2 cells[] = { { -1, 1 }, { -1, -1 }, { 1, 1 }, { 1, -1 }, { -1, 0 },
                              { 0, 1 },  { 0, 0 },   { 0, -1 }, { 1, 0 } };
    for (int i = 0; i < 9; i++)
    {
        // Tile 0 in cell (-1, 1) is centred at (-0.25, 0.1) and covers x from -0.375 to -0.125;
        // the centre tile, number 6, goes on from there to 0.125.
        this->LabelNode(background, ("tile" + std::to_string(i)).c_str(), "Label",
                        vector2(cells[i].x * 0.25f, cells[i].y * 0.1f), vector2(0.125f, 0.05f));
    }
    return background;
}

// The tooltip node itself has no size; its extent comes from its children. The label's half width
// of 0.4 in a view 4 units wide makes 0.8 / 4 = 0.2 of the screen.
nTransformNode*
WidgetTest::TooltipNode(nRoot* parent, const char* name, float labelAlpha, const char* kind)
{
    nTransformNode* tooltip = this->GuiNode(parent, name, kind, vector2(0.0f, 0.0f), vector2(0.0f, 0.0f));
    tooltip->SetBoolAttr("olGuiShowBackground", true);
    this->TiledLabelNode(tooltip, "background", vector2(0.0f, 0.0f));
    this->TextLabelNode(tooltip, "label", vector2(0.0f, 0.0f), vector2(0.4f, 0.1f), labelAlpha);
    return tooltip;
}

// Works for elements whose node came from LabelNode; text label and button nodes have no "visual"
// child to find.
nShapeNode*
WidgetTest::Shape(UI::Element* element)
{
    return static_cast<nShapeNode*>(element->GetGfxNode()->Find("visual")->Find("shape"));
}

nTransformNode*
WidgetTest::NewUniqueResource(const char* stem)
{
    // One counter serves every stem for the whole run of the program, so "panel" followed by
    // "tooltip" gives panel1 and tooltip2.
    static int run = 0;
    run++;
    return this->NewResource((std::string(stem) + std::to_string(run)).c_str());
}

void
WidgetTest::OpenSaved(nTransformNode* root)
{
    // Copied before saving, so that opening the window does not depend on the root node any more.
    const std::string name = root->GetName();
    this->Save(root);
    this->window = this->OpenWindow(name.c_str());
    // The log is attached once the window is open, so events raised during opening are not in it.
    this->log = EventLog::Create();
    this->window->SetEventHandler(this->log);
}

// Needs an open window. A missing element or a wrong class is reported as a test failure, but the
// pointer is still returned; callers rely on this check when they cast the result statically.
UI::Element*
WidgetTest::Child(const char* name, const Foundation::Rtti& rtti) const
{
    UI::Element* element = this->window->GetCanvas()->FindChildElement(name);
    EXPECT_TRUE(element && element->IsA(rtti)) << name;
    return element;
}
