//------------------------------------------------------------------------------
//  tests/engine/scene/scenetest.cc
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "gfx2/nshaderparams.h"
#include "kernel/nclass.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "support/python.h"

#include <cstdio>

// The second argument is the base class by its registered name. SetUp registers both classes under
// the names that tests pass to New.
nImplementEngineClass(nTestAnimator, "nanimator");
nImplementEngineClass(nTestShader, "nshader2");

// One log serves all test animators, so it also shows the order of calls between different
// animators. Being static it outlives a test, and SetUp clears it.
std::string nTestAnimator::log;

void
nTestAnimator::Animate(nSceneNode* sceneNode, nRenderContext* /*renderContext*/)
{
    // Each entry ends in a blank, the last one too: animators a and b on node x give "a:x b:x ".
    log += std::string(this->GetName()) + ":" + sceneNode->GetName() + " ";
}

void
nTestShader::SetParams(const nShaderParams& params)
{
    // A diffuse colour of (0.5, 0, 0, 1) adds "0.5 " and a parameter block without one adds "- ",
    // so each call leaves exactly one entry. The base class's SetParams is not called. Unlike the
    // animators' log, this one belongs to the single shader object.
    if (params.IsParameterValid(nShaderState::MatDiffuse))
    {
        char text[32];
        snprintf(text, sizeof(text), "%g ", params.GetArg(nShaderState::MatDiffuse).GetFloat4().x);
        this->log += text;
    }
    else
    {
        this->log += "- ";
    }
}

namespace
{
/// decodes a binary object file with the argument letters of each command
const char* const Decoder =
    "import struct, sys\n"
    "formats = {\"SLCB\": \"ffffff\", \"SRPR\": \"i\", \"ADDH\": \"i\", \"ADDA\": \"s\", \"SINA\": \"si\",\n"
    "    \"SFLA\": \"sf\", \"SBOA\": \"sb\", \"SSTA\": \"ss\", \"SV3A\": \"sfff\", \"SV4A\": \"sffff\",\n"
    "    \"SCHN\": \"s\", \"SLPT\": \"s\", \"SACT\": \"b\", \"SLKV\": \"b\", \"SIPS\": \"b\", \"SSPR\": \"b\",\n"
    "    \"SBLB\": \"b\", \"SVSP\": \"b\", \"SPOS\": \"fff\", \"SEUL\": \"fff\", \"SQUT\": \"ffff\",\n"
    "    \"SSCL\": \"fff\", \"SRTP\": \"fff\", \"SSCP\": \"fff\", \"SUVP\": \"iff\", \"SUVE\": \"iff\",\n"
    "    \"SUVS\": \"iff\", \"STXT\": \"ss\", \"SINT\": \"si\", \"SFLT\": \"sf\", \"SVEC\": \"sffff\",\n"
    "    \"SMTX\": \"s\" + 16 * \"f\", \"SMSN\": \"s\", \"SSHD\": \"s\", \"SMSH\": \"s\", \"SGRI\": \"i\",\n"
    "    \"SMRL\": \"s\", \"SNVS\": \"b\", \"SSCS\": \"ffff\", \"STUS\": \"if\", \"SSPI\": \"if\"}\n"
    "data = open(sys.argv[1], \"rb\").read()\n"
    "pos = 0\n"
    "def take(fmt):\n"
    "    global pos\n"
    "    v = struct.unpack_from(fmt, data, pos)[0]\n"
    "    pos += struct.calcsize(fmt)\n"
    "    return v\n"
    "def text():\n"
    "    global pos\n"
    "    n = take(\"<H\")\n"
    "    s = data[pos:pos + n].decode()\n"
    "    pos += n\n"
    "    return s\n"
    "take(\"<I\")\n"
    "text()\n"
    "while pos < len(data):\n"
    "    tag = take(\"<I\").to_bytes(4, \"big\").decode()\n"
    "    if tag == \"_new\":\n"
    "        print(\"new\", text(), text())\n"
    "    elif tag == \"_sel\":\n"
    "        print(\"sel\", text())\n"
    "    else:\n"
    "        end = take(\"<H\") + pos\n"
    "        out = [tag]\n"
    "        for letter in formats[tag]:\n"
    "            if letter == \"i\": out.append(str(take(\"<i\")))\n"
    "            elif letter == \"f\": out.append(format(take(\"<f\"), \".8g\"))\n"
    "            elif letter == \"b\": out.append(str(take(\"<B\")))\n"
    "            else: out.append(text())\n"
    "        assert pos == end, tag\n"
    "        print(\" \".join(out))\n";

/// one output argument as text
std::string
ArgText(nArg* arg)
{
    char text[32];
    switch (arg->GetType())
    {
    case nArg::Int:
        return std::to_string(arg->GetI());
    case nArg::Float:
        // Eight significant digits match the ".8g" of the Python decoder, so a value reads the
        // same from a command and from a saved file. 0.1f prints as "0.1".
        snprintf(text, sizeof(text), "%.8g", arg->GetF());
        return text;
    case nArg::Bool:
        return arg->GetB() ? "1" : "0";
    case nArg::String:
        return arg->GetS() ? arg->GetS() : "null";
    default:
        // An argument of another type still yields a text, which keeps the outputs after it in
        // their places.
        return "?";
    }
}
} // namespace

void
SceneTest::SetUp()
{
    KernelTest::SetUp();
    nRegisterEngineClass(nTestAnimator, "ntestanimator");
    nRegisterEngineClass(nTestShader, "ntestshader");
    nTestAnimator::log.clear();
    // Saving an object looks up its writer at this path, so SaveAndDecode depends on this server.
    this->kernel->New("nbinscriptserver", "/sys/servers/script");
    this->kernel->New("nvariableserver", "/sys/servers/variable");
    // A virtual call: a derived fixture puts its own graphics server at /sys/servers/gfx, and it
    // is there before the scene server is created.
    this->CreateGfxServer();
    this->sceneServer = this->New<nSceneServer>("nsceneserver", "/sys/servers/scene");
}

void
SceneTest::CreateGfxServer()
{
    this->kernel->New("ngfxserver2", "/sys/servers/gfx");
}

std::string
SceneTest::Run(nRoot* obj, const char* name, const std::vector<TestArg>& in)
{
    // An unknown command is recorded as a failure and gives an empty text, so the test goes on
    // without using a null prototype.
    nCmdProto* proto = obj->GetClass()->FindCmdByName(name);
    EXPECT_NE(proto, nullptr) << name;
    if (!proto)
    {
        return "";
    }
    nCmd* cmd = proto->NewCmd();
    for (const TestArg& a : in)
    {
        // In() steps to the next input on each call, so the values must come in the command's
        // argument order. The variant's type picks the setter and nothing is converted: a float
        // input needs 1.0f, not 1.
        nArg* arg = cmd->In();
        if (const int* i = std::get_if<int>(&a)) arg->SetInt(*i);
        else if (const float* f = std::get_if<float>(&a)) arg->SetFloat(*f);
        else if (const bool* b = std::get_if<bool>(&a)) arg->SetBool(*b);
        else arg->SetString(std::get<const char*>(a));
    }
    EXPECT_TRUE(obj->Dispatch(cmd)) << name;
    // Reading the inputs moved the argument position, so it is reset before the outputs are
    // fetched.
    cmd->Rewind();
    std::string out;
    for (int i = 0; i < cmd->GetNumOutArgs(); i++)
    {
        out += (i ? " " : "") + ArgText(cmd->Out());
    }
    // The call goes back to its prototype only after the outputs have been copied into the string.
    proto->RelCmd(cmd);
    return out;
}

std::string
SceneTest::SaveAndDecode(nRoot* obj, const char* fileName)
{
    std::string file = this->TempPath(fileName);
    EXPECT_TRUE(obj->SaveAs(file.c_str()));
    return TestSupport::RunPython(Decoder, file);
}

std::string
SceneTest::SaveAndDecodeWith(nRoot* obj, const char* fileName, const std::string& formats)
{
    std::string file = this->TempPath(fileName);
    EXPECT_TRUE(obj->SaveAs(file.c_str()));
    std::string script = Decoder;
    // The update is inserted after the table and before the first record is read. Entries for
    // known commands replace the old letters, and new ones are added. Without an entry, the lookup
    // of a command's tag raises a KeyError and the script ends.
    script.insert(script.find("data = open"), "formats.update({" + formats + "})\n");
    return TestSupport::RunPython(script, file);
}
