//------------------------------------------------------------------------------
//  guiresourcewriter.cc
//------------------------------------------------------------------------------
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"
#include "scene/ntransformnode.h"

#include <filesystem>

namespace Tools
{
namespace
{
/// the half extents of a full 4:3 view
const vector2 FullViewHalfSize(2.0f, 1.5f);
/// the resources of the fixture set that hold nothing but their canvas
const char* const EmptyResources[] = { "splash1", "splash2", "won_gui" };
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
    bool saved = true;
    for (const char* name : EmptyResources)
    {
        saved &= this->WriteEmpty(folder, name);
    }
    return saved;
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

bool
GuiResourceWriter::WriteEmpty(const std::string& folder, const char* name)
{
    this->Begin(name);
    return this->Save(folder);
}
} // namespace Tools
