//------------------------------------------------------------------------------
//  tests/framework/ui/widgetfixture.cc
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"

void
WidgetTest::TearDown()
{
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

nShapeNode*
WidgetTest::Shape(UI::Element* element)
{
    return static_cast<nShapeNode*>(element->GetGfxNode()->Find("visual")->Find("shape"));
}

nTransformNode*
WidgetTest::NewUniqueResource(const char* stem)
{
    static int run = 0;
    run++;
    return this->NewResource((std::string(stem) + std::to_string(run)).c_str());
}

void
WidgetTest::OpenSaved(nTransformNode* root)
{
    const std::string name = root->GetName();
    this->Save(root);
    this->window = this->OpenWindow(name.c_str());
    this->log = EventLog::Create();
    this->window->SetEventHandler(this->log);
}

UI::Element*
WidgetTest::Child(const char* name, const Foundation::Rtti& rtti) const
{
    UI::Element* element = this->window->GetCanvas()->FindChildElement(name);
    EXPECT_TRUE(element && element->IsA(rtti)) << name;
    return element;
}
