//------------------------------------------------------------------------------
//  tests/engine/variable/nvariableservertest.cc
//
//  Variable declarations by name and code, and the global variables.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "variable/nvariableserver.h"

#include <gtest/gtest.h>

namespace
{
// GoogleTest builds a new fixture for each test, so each starts with a new kernel and no declared
// variables. The exact handle numbers below depend on that.
class VariableServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The kernel creates the object from its class name, and the cast is unchecked, so the
        // name must stay that of nVariableServer.
        this->server = static_cast<nVariableServer*>(this->kernel.New("nvariableserver", "/sys/servers/variable"));
    }

    nKernelServer kernel;
    nVariableServer* server = nullptr;
};
} // namespace

// The Get calls declare an unknown name or code and return the next free handle, while the Find
// calls only look up. Time, Time with a capital, CODE and both thus take the handles 0 to 3.
TEST_F(VariableServerTest, NamesAndCodesGetHandlesInOrder)
{
    ASSERT_EQ(nVariableServer::Instance(), this->server);
    nVariable::Handle time = this->server->GetVariableHandleByName("time");
    EXPECT_EQ(time, 0);
    EXPECT_EQ(this->server->GetVariableHandleByName("time"), time);
    EXPECT_EQ(this->server->GetVariableHandleByName("Time"), 1);
    EXPECT_EQ(this->server->FindVariableHandleByName("none"), nVariable::InvalidHandle);

    nVariable::Handle code = this->server->GetVariableHandleByFourCC('CODE');
    EXPECT_EQ(code, 2);
    EXPECT_EQ(this->server->GetVariableHandleByFourCC('CODE'), code);
    // A variable declared by code alone has a null name, so callers must check before using it as
    // text.
    EXPECT_EQ(this->server->GetVariableName(code), nullptr);
    // A literal of four characters has type int in C++, hence the cast to the unsigned type of the
    // code.
    EXPECT_EQ(this->server->GetVariableFourCC(code), (uint)'CODE');
    EXPECT_EQ(this->server->FindVariableHandleByFourCC('NONE'), nVariable::InvalidHandle);

    nVariable::Handle both = this->server->DeclareVariable("both", 'BOTH');
    EXPECT_EQ(both, 3);
    // Repeating the identical pair is allowed and yields the existing handle.
    EXPECT_EQ(this->server->DeclareVariable("both", 'BOTH'), both);
    EXPECT_EQ(this->server->FindVariableHandleByName("both"), both);
    EXPECT_EQ(this->server->FindVariableHandleByFourCC('BOTH'), both);

    // Still four: neither the repeated declarations nor the failed Find calls added one.
    EXPECT_EQ(this->server->GetNumVariables(), 4);
    const char* name = nullptr;
    // Starts at a value other than 0, so the check below shows that the call wrote the 0 which
    // stands for "no code".
    uint fourcc = 1;
    this->server->GetVariableDeclaration(0, name, fourcc);
    EXPECT_STREQ(name, "time");
    EXPECT_EQ(fourcc, 0u);
    this->server->GetVariableDeclaration(both, name, fourcc);
    EXPECT_STREQ(name, "both");
    EXPECT_EQ(fourcc, (uint)'BOTH');
}

TEST_F(VariableServerTest, InconsistentDeclarationsAreFatal)
{
    this->server->GetVariableHandleByName("a");
    // Codes of four equal letters read the same in either byte order, so the expected messages do
    // not depend on it.
    this->server->DeclareVariable("b", 'BBBB');
    // the existing declaration of "a" has no code
    EXPECT_DEATH(this->server->DeclareVariable("a", 'AAAA'),
                 "Inconsistent variable declaration: 'a'/'AAAA'!\nEither the name or the fourcc code is already used");
    // name and code belong to different declarations
    EXPECT_DEATH(this->server->DeclareVariable("a", 'BBBB'), "Inconsistent variable declaration: 'a'/'BBBB'!");
    EXPECT_DEATH(this->server->DeclareVariable(nullptr, 'CCCC'), "varName");
    // 0 marks a declaration without a code, so it cannot be declared as one.
    EXPECT_DEATH(this->server->DeclareVariable("c", 0), "0 != varFourCC");
    EXPECT_DEATH(this->server->GetVariableName(nVariable::InvalidHandle), "nVariable::InvalidHandle != h");
}

TEST_F(VariableServerTest, GlobalVariablesAreSetAndReadByHandle)
{
    nVariable::Handle i = this->server->GetVariableHandleByName("count");
    nVariable::Handle f = this->server->GetVariableHandleByName("time");
    nVariable::Handle v = this->server->GetVariableHandleByName("color");
    nVariable::Handle s = this->server->GetVariableHandleByName("label");

    this->server->SetIntVariable(i, 1);
    // Setting a variable again replaces its value: six calls leave four variables in the global
    // context.
    this->server->SetIntVariable(i, 2);
    this->server->SetFloatVariable(f, 1.5f);
    this->server->SetVectorVariable(v, vector4(1.0f, 0.5f, 0.25f, 1.0f));
    this->server->SetStringVariable(s, "first");
    this->server->SetStringVariable(s, "second");

    EXPECT_EQ(this->server->GetIntVariable(i), 2);
    // 1.5 and 0.25 are exact in binary, so plain equality is enough here.
    EXPECT_EQ(this->server->GetFloatVariable(f), 1.5f);
    EXPECT_EQ(this->server->GetVectorVariable(v).z, 0.25f);
    EXPECT_STREQ(this->server->GetStringVariable(s), "second");
    EXPECT_EQ(this->server->GetGlobalVariableContext().GetNumVariables(), 4);

    // The stored value keeps the type it was first set with; writing or reading it as another type
    // is fatal rather than converted.
    EXPECT_DEATH(this->server->SetFloatVariable(v, 1.0f), "Float == this->type");
    EXPECT_DEATH(this->server->GetIntVariable(s), "Int == this->type");
}

// Declaring a variable only yields a handle. Until one of the Set calls stores a value under it,
// the global context has no entry, and each getter stops with the variable's name.
TEST_F(VariableServerTest, MissingGlobalVariablesAreFatal)
{
    nVariable::Handle h = this->server->GetVariableHandleByName("missing");
    nVariable::Handle code = this->server->GetVariableHandleByFourCC('CODE');
    EXPECT_DEATH(this->server->GetIntVariable(h), "Variable 'missing' does not exist in global variable context!");
    // The float getter words its message with two blanks and no quotes, and the pattern has to
    // match that exactly.
    EXPECT_DEATH(this->server->GetFloatVariable(h), "Variable  missing does not exist in global variable context!");
    EXPECT_DEATH(this->server->GetVectorVariable(h), "Variable 'missing' does not exist in global variable context!");
    EXPECT_DEATH(this->server->GetStringVariable(h), "Variable 'missing' does not exist in global variable context!");
    // a variable without a name is reported by its code
    EXPECT_DEATH(this->server->GetIntVariable(code), "Variable 'EDOC' does not exist");
}

TEST(VariableServerStaticTest, FourCCTextIsLowestByteFirst)
{
    char buf[5];
    // The first letter sits in the highest byte, so writing from the lowest byte up turns 'ABCD'
    // into "DCBA". For the same reason 'CODE' is reported as 'EDOC' above.
    EXPECT_STREQ(nVariableServer::FourCCToString('ABCD', buf, sizeof(buf)), "DCBA");
    // Four letters and the terminating zero need 5 bytes; a size of 4 is refused instead of
    // cutting the text.
    EXPECT_DEATH(nVariableServer::FourCCToString('ABCD', buf, 4), "bufSize >= 5");
}
