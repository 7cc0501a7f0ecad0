//------------------------------------------------------------------------------
//  tests/framework/ui/guifixture.cc
//------------------------------------------------------------------------------
#include "guifixture.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"

// Builds GUI resources as transform-node trees, saves them into a temporary folder and opens them
// as windows. A test calls NewResource, adds children with GuiNode, then calls Save, which
// releases the root, so its pointer must not be used afterwards; OpenWindow finds the file by the
// root's name. SetUp points "gfxlib" at the folder before it opens the input server and then the
// GUI server. TearDown closes the two in reverse order and deletes the folder last.
void
GuiTest::SetUp()
{
    GraphicsTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "guilib.XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the string holds the real folder name
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    this->folder = pattern;
    std::filesystem::create_directories(this->folder / "gui");
    if (!this->kernel->Lookup("/sys/servers/script"))
    {
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
    }
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("gfxlib", ("file:///" + this->folder.string()).c_str()));
    nFileServer2::Instance()->SetAssign("gfxlib", this->folder.string().c_str());
    this->guiTime = Game::GuiTimeSource::Create();
    this->input = Input2::InputServer::Create();
    this->input->Open();
    this->ui = UI::Server::Create();
    this->ui->Open();
}

void
GuiTest::TearDown()
{
    // A test may already have closed the GUI server itself.
    if (this->ui->IsOpen())
    {
        this->ui->Close();
    }
    this->ui = nullptr;
    this->input->Close();
    this->input = nullptr;
    this->guiTime = nullptr;
    GraphicsTest::TearDown();
    std::filesystem::remove_all(this->folder);
}

nTransformNode*
GuiTest::NewResource(const char* name)
{
    std::string path = std::string("/saved/") + name;
    nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", path.c_str()));
    this->GuiNode(root, "canvas", "Canvas", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f));
    return root;
}

nTransformNode*
GuiTest::GuiNode(nRoot* parent, const char* name, const char* kind, const vector2& center, const vector2& halfSize)
{
    // New creates a relative name under the current node, so the parent is made current for this
    // one call.
    this->kernel->PushCwd(parent);
    nTransformNode* node = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", name));
    this->kernel->PopCwd();
    if (kind)
    {
        node->SetBoolAttr("olGui", true);
        node->SetStringAttr("olGuiType", kind);
    }
    node->SetPosition(vector3(center.x, center.y, 0.0f));
    node->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(halfSize.x, halfSize.y, 0.0f)));
    return node;
}

void
GuiTest::Save(nTransformNode* root)
{
    std::string file = (this->folder / "gui" / (std::string(root->GetName()) + ".hx2")).string();
    ASSERT_TRUE(root->SaveAs(file.c_str()));
    root->Release();
}

Ptr<UI::Window>
GuiTest::OpenWindow(const char* name)
{
    Ptr<UI::Window> window = UI::Window::Create();
    window->SetResource(nString("gui/") + name);
    window->Open();
    return window;
}

void
GuiTest::SetTime(double t)
{
    this->ui->SetTime(t);
}

Input2::InputEvent
GuiTest::Event(Input2::InputEvent::Type type, const vector2& pos, Input2::MouseButton::Code button)
{
    Input2::InputEvent event;
    event.SetType(type);
    event.SetRelMousePos(pos);
    // Absolute positions are pixels of a 64 by 48 screen: (0.5, 0.5) becomes (32, 24).
    event.SetAbsMousePos(vector2(pos.x * 64.0f, pos.y * 48.0f));
    event.SetButton(button);
    return event;
}
