//------------------------------------------------------------------------------
//  tests/engine/kernel/testnode.cc
//------------------------------------------------------------------------------
#include "testnode.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

nImplementEngineClassWithCmds(nTestNode, "nroot");

namespace
{
void
n_setint(nRoot* self, nCmd* cmd)
{
    // The cast is unchecked. It holds because these handlers are registered only for the nTestNode
    // class.
    nTestNode* node = static_cast<nTestNode*>(self);
    node->intVal = cmd->In()->GetI();
    node->numCalls++;
}

void
n_setfloat(nRoot* self, nCmd* cmd)
{
    nTestNode* node = static_cast<nTestNode*>(self);
    node->floatVal = cmd->In()->GetF();
    node->numCalls++;
}

void
n_setbool(nRoot* self, nCmd* cmd)
{
    nTestNode* node = static_cast<nTestNode*>(self);
    node->boolVal = cmd->In()->GetB();
    node->numCalls++;
}

void
n_setstring(nRoot* self, nCmd* cmd)
{
    nTestNode* node = static_cast<nTestNode*>(self);
    node->stringVal = cmd->In()->GetS();
    node->numCalls++;
}

void
n_setobject(nRoot* self, nCmd* cmd)
{
    nTestNode* node = static_cast<nTestNode*>(self);
    // Only the pointer is stored and no reference is taken, so the node does not keep the object
    // alive.
    node->objectVal = cmd->In()->GetO();
    // A null object is a possible value, so a separate flag records that the setter ran.
    node->hasObject = true;
    node->numCalls++;
}

void
n_setmix(nRoot* self, nCmd* cmd)
{
    nTestNode* node = static_cast<nTestNode*>(self);
    // The reads follow the order of the input letters "si": the string first, then the integer.
    node->stringVal = cmd->In()->GetS();
    node->intVal = cmd->In()->GetI();
    node->numCalls++;
}
} // namespace

void
nTestNode_InitCmds(nClass* cl)
{
    // The order of the AddCmd calls is the order in which getcmds lists the commands, and the
    // tests rely on it. The ids are used again in SaveCmds.
    cl->BeginCmds();
    cl->AddCmd("v_setint_i", 'SINT', n_setint);
    cl->AddCmd("v_setfloat_f", 'SFLT', n_setfloat);
    cl->AddCmd("v_setbool_b", 'SBOL', n_setbool);
    cl->AddCmd("v_setstring_s", 'SSTR', n_setstring);
    cl->AddCmd("v_setobject_o", 'SOBJ', n_setobject);
    cl->AddCmd("v_setmix_si", 'SMIX', n_setmix);
    cl->EndCmds();
}

bool
nTestNode::SaveCmds(nPersistServer* ps)
{
    // Each value is saved as the setter call that restores it. SMIX is left out because SINT and
    // SSTR already cover its two values.
    nCmd* cmd = ps->GetCmd(this, 'SINT');
    cmd->In()->SetInt(this->intVal);
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SFLT');
    cmd->In()->SetFloat(this->floatVal);
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SBOL');
    cmd->In()->SetBool(this->boolVal);
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SSTR');
    cmd->In()->SetString(this->stringVal.Get());
    ps->PutCmd(cmd);
    // An object that was set to null is still written; one never set is not.
    if (this->hasObject)
    {
        cmd = ps->GetCmd(this, 'SOBJ');
        cmd->In()->SetObject(this->objectVal);
        ps->PutCmd(cmd);
    }
    return true;
}

void
RegisterTestNode()
{
    nRegisterEngineClass(nTestNode, "ntestnode");
}

void
KernelTest::SetUp()
{
    // mkdtemp writes the generated name over the six X characters, so this has to be a writable
    // array.
    char pattern[] = "/tmp/kerneltestXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    this->tempDir = pattern;
    this->kernel = new nKernelServer;
    // Registration comes after the kernel is made, so each test's new kernel gets the class.
    RegisterTestNode();
}

void
KernelTest::TearDown()
{
    delete this->kernel;
    this->kernel = nullptr;
    // The quotes keep the path one word for the shell.
    std::string cmd = "rm -rf '" + this->tempDir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
}

std::string
KernelTest::TempPath(const std::string& name) const
{
    return this->tempDir + "/" + name;
}

std::string
KernelTest::ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    content << file.rdbuf();
    return content.str();
}

void
KernelTest::WriteFile(const std::string& path, const std::string& bytes)
{
    // Opening for writing drops any earlier content, and the stream closes the file on return, so
    // it can be read straight away.
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), (std::streamsize)bytes.size());
}
