//------------------------------------------------------------------------------
//  tests/engine/kernel/ncmdprototest.cc
//
//  Prototype definitions, template calls and typed arguments.
//------------------------------------------------------------------------------
#include "kernel/narg.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdprotonative.h"
#include "mathlib/matrix44.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Tests command prototypes, the calls made from them and the typed arguments that they carry. A
// prototype parses a definition of outputs, name and inputs, and NewCmd hands out a call that
// RelCmd takes back. This empty handler fills the constructor's function parameter, as the tests
// build and inspect calls without running them. Broken rules are expected to abort, so those
// checks run as death tests in child processes.
void
n_nothing(nRoot*, nCmd*)
{
}

/// argument type codes of a call: outputs, then inputs
std::string
TypeCodes(nCmd* cmd)
{
    std::string codes;
    // The cursors may stand anywhere, so they are reset before reading and again afterwards for
    // the caller.
    cmd->Rewind();
    for (int index = 0; index < cmd->GetNumOutArgs(); index++)
    {
        codes += (char)('0' + cmd->Out()->GetType());
    }
    // The bar keeps the sides apart: one string output gives "3|", one string input "|3".
    codes += '|';
    for (int index = 0; index < cmd->GetNumInArgs(); index++)
    {
        codes += (char)('0' + cmd->In()->GetType());
    }
    cmd->Rewind();
    return codes;
}

struct ProtoCase
{
    const char* def;
    const char* name;
    const char* types;
};

class nCmdProtoParseTest : public testing::TestWithParam<ProtoCase> {};
} // namespace

TEST_P(nCmdProtoParseTest, SplitsOutputsNameAndInputs)
{
    const ProtoCase& c = GetParam();
    nCmdProtoNative proto(c.def, 'TEST', n_nothing);
    EXPECT_STREQ(proto.GetName(), c.name);
    EXPECT_STREQ(proto.GetProtoDef(), c.def);
    nCmd* cmd = proto.NewCmd();
    EXPECT_EQ(TypeCodes(cmd), c.types);
    proto.RelCmd(cmd);
}

// The v adds no code on either side. In "bf_mix_ilosv" the outputs b and f give 42, and the inputs
// i, l, o and s give 1653.
INSTANTIATE_TEST_SUITE_P(Definitions, nCmdProtoParseTest, testing::Values(
    ProtoCase{ "v_setname_s", "setname", "|3" },
    ProtoCase{ "s_getrelpath_o", "getrelpath", "3|5" },
    ProtoCase{ "l_getchildren_v", "getchildren", "6|" },
    ProtoCase{ "_name_v", "name", "|" },
    ProtoCase{ "bf_mix_ilosv", "mix", "42|1653" }));

TEST(nCmdProtoDeathTest, InvalidDefinitionsFail)
{
    PrintCapture console;
    // These have too few or too many parts, an unknown type letter, or an empty name.
    for (const char* def : { "i_getrefcount", "v_a_b_c", "x_bad_v", "v_bad_q", "v__v", "v", "" })
    {
        EXPECT_DEATH(nCmdProtoNative(def, 'TEST', n_nothing), "Invalid prototype definition for nCmdProto") << def;
    }
    // more than 32 arguments do not fit a call
    EXPECT_DEATH(nCmdProtoNative(("v_many_" + std::string(33, 'i')).c_str(), 'TEST', n_nothing),
                 "Invalid prototype definition for nCmdProto");
}

TEST(nCmdProtoTest, TemplateIsHandedOutOnceThenCopies)
{
    nCmdProtoNative proto("i_sum_is", 'SUM_', n_nothing);
    nCmd* first = proto.NewCmd();
    first->In()->SetInt(5);
    first->In()->SetString("kept");
    // The template is still out, so this call is a copy that starts with the template's current
    // argument values, 5 and "kept".
    nCmd* second = proto.NewCmd();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetProto(), &proto);
    nArg* in = second->In();
    EXPECT_EQ(in->GetI(), 5);
    nArg* text = second->In();
    EXPECT_STREQ(text->GetS(), "kept");
    // Rewinding and skipping the integer brings the cursor back to the string, whose address must
    // differ from the copy's.
    first->Rewind();
    first->In();
    EXPECT_NE(first->In()->GetS(), text->GetS());
    proto.RelCmd(second);
    proto.RelCmd(first);
    // Once released, the template itself is handed out again.
    EXPECT_EQ(proto.NewCmd(), first);
    proto.RelCmd(first);
    EXPECT_DEATH(proto.RelCmd(first), "cmdLocked");
}

TEST(nCmdDeathTest, CursorsStopAtTheDeclaredArguments)
{
    nCmdProtoNative proto("i_get_s", 'GET_', n_nothing);
    nCmd* cmd = proto.NewCmd();
    cmd->Out();
    // The definition declares one output, so the second Out goes past the end.
    EXPECT_DEATH(cmd->Out(), "this->outArgIndex < this->GetNumOutArgs\\(\\)");
    cmd->In();
    EXPECT_DEATH(cmd->In(), "this->inArgIndex < this->cmdProto->GetNumArgs\\(\\)");
    proto.RelCmd(cmd);
}

TEST(nArgTest, CopiesOwnTheirStringsListsAndMatrices)
{
    nArg list;
    nArg* elements = new nArg[3];
    elements[0].SetString("first");
    elements[1].SetInt(2);
    nArg* inner = new nArg[1];
    inner[0].SetFloat(1.5f);
    elements[2].SetList(inner, 1);
    // The argument takes over the array, and inner with it, so neither is deleted here.
    list.SetList(elements, 3);

    nArg copy;
    copy.SetInt(9);
    // Copy may replace an integer with a list, although a setter of another type would abort.
    copy.Copy(list);
    nArg* copied = nullptr;
    ASSERT_EQ(copy.GetL(copied), 3);
    EXPECT_NE(copied, elements);
    EXPECT_STREQ(copied[0].GetS(), "first");
    // Different addresses show that the strings inside the list were duplicated too.
    EXPECT_NE(copied[0].GetS(), elements[0].GetS());
    EXPECT_EQ(copied[1].GetI(), 2);
    nArg* copiedInner = nullptr;
    ASSERT_EQ(copied[2].GetL(copiedInner), 1);
    EXPECT_EQ(copiedInner[0].GetF(), 1.5f);

    nArg m;
    matrix44 value;
    value.m[3][0] = 3.0f;
    m.SetMatrix44(value);
    nArg mcopy;
    mcopy.Copy(m);
    EXPECT_EQ(*mcopy.GetM44(), value);
    EXPECT_NE(mcopy.GetM44(), m.GetM44());

    nArg text;
    text.SetString("a");
    // A null string still counts as a String, not as Void, and Copy must keep that.
    text.SetString(nullptr);
    EXPECT_EQ(text.GetType(), nArg::String);
    EXPECT_EQ(text.GetS(), nullptr);
    nArg textCopy;
    textCopy.Copy(text);
    EXPECT_EQ(textCopy.GetType(), nArg::String);
    EXPECT_EQ(textCopy.GetS(), nullptr);

    nArg f4;
    f4.SetFloat4(vector4(1.0f, 2.0f, 3.0f, 4.0f));
    nArg f4copy;
    f4copy.Copy(f4);
    EXPECT_EQ(f4copy.GetF4().w, 4.0f);
    f4copy.Delete();
    EXPECT_EQ(f4copy.GetType(), nArg::Void);
}

TEST(nArgDeathTest, ATypedArgumentTakesOnlyItsType)
{
    nArg arg;
    arg.SetFloat(1.0f);
    EXPECT_DEATH(arg.SetInt(1), "\\(Void == this->type\\) \\|\\| \\(Int == this->type\\)");
    EXPECT_DEATH(arg.GetS(), "String == this->type");
    // Delete returns the argument to Void, after which it accepts a new type.
    arg.Delete();
    arg.SetInt(1);
    EXPECT_EQ(arg.GetI(), 1);
}
