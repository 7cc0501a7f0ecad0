//------------------------------------------------------------------------------
//  tests/engine/variable/nvariabletest.cc
//
//  Typed variables with owned strings and matrices, and variable contexts.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "variable/nvariable.h"
#include "variable/nvariablecontext.h"

#include <gtest/gtest.h>
#include <string>

// Checks that a variable keeps its own copy of a string or matrix, that a value reads back only
// through the accessor of its type, and that a context finds, adds and replaces variables by
// handle. The first two tests use variables alone; the context tests pass in temporaries, so what
// is stored must outlive the argument. Misuse is checked by matching the text of the failed
// assertion.
TEST(VariableTest, CopiesOwnTheirStringsAndMatrices)
{
    matrix44 m;
    m.m[3][0] = 5.0f;
    nVariable str(3, "text");
    nVariable mat(4, m);

    nVariable strCopy(str);
    nVariable matCopy = mat;
    EXPECT_EQ(strCopy.GetHandle(), 3);
    EXPECT_STREQ(strCopy.GetString(), "text");
    // Compares the two pointers, not the text: equal addresses would mean that both variables own
    // one buffer.
    EXPECT_NE(strCopy.GetString(), str.GetString());
    EXPECT_EQ(matCopy.GetMatrix(), m);
    EXPECT_NE(&matCopy.GetMatrix(), &mat.GetMatrix());

    // assigning over an owned value frees it first
    strCopy = mat;
    EXPECT_EQ(strCopy.GetType(), nVariable::Matrix);
    EXPECT_EQ(strCopy.GetMatrix(), m);
    str.SetString("longer text");
    EXPECT_STREQ(str.GetString(), "longer text");

    str.Delete();
    EXPECT_EQ(str.GetHandle(), nVariable::InvalidHandle);
    EXPECT_EQ(str.GetType(), nVariable::Void);
}

TEST(VariableTest, ValuesKeepTheirType)
{
    int object = 0;
    nVariable i(1, 7);
    nVariable f(2, 0.5f);
    nVariable f4(3, nFloat4{1.0f, 2.0f, 3.0f, 4.0f});
    nVariable v4(4, vector4(5.0f, 6.0f, 7.0f, 8.0f));
    nVariable obj(5, (void*)&object);
    // This constructor takes the type first and the handle second, so 6 is the handle and the
    // value starts at 0.
    nVariable typed(nVariable::Int, 6);

    EXPECT_EQ(i.GetInt(), 7);
    EXPECT_EQ(f.GetFloat(), 0.5f);
    EXPECT_EQ(f4.GetFloat4().w, 4.0f);
    EXPECT_EQ(v4.GetVector4().z, 7.0f);
    EXPECT_EQ(obj.GetObj(), &object);
    EXPECT_EQ(typed.GetHandle(), 6);
    EXPECT_EQ(typed.GetInt(), 0);
    obj.SetObj(nullptr);
    EXPECT_EQ(obj.GetObj(), nullptr);

    EXPECT_DEATH(f.SetInt(1), "Int == this->type");
    EXPECT_DEATH(i.GetFloat(), "Float == this->type");
    EXPECT_DEATH(v4.GetFloat4(), "Float4 == this->type");
    EXPECT_DEATH(f4.GetVector4(), "Vector4 == this->type");
    EXPECT_DEATH(i.GetString(), "String == this->type");
    // The variable has the String type already, so the assertion reached is the one on the null
    // argument.
    EXPECT_DEATH(nVariable(nVariable::String, 1).SetString(nullptr), "str");
    EXPECT_DEATH(i.GetObj(), "Object == this->type");
    EXPECT_DEATH(nVariable(nVariable::Matrix, 1).GetMatrix(), "this->matrixVal");
    const nVariable cleared;
    nVariable target;
    EXPECT_DEATH(target = cleared, "false");
}

TEST(VariableContextTest, FindsAddsAndReplacesByHandle)
{
    nVariableContext context(4, 4);
    EXPECT_EQ(context.GetVariable(1), nullptr);

    context.AddVariable(nVariable(1, "first"));
    // Adding does not look for the handle: both entries stay, and a lookup returns the one added
    // first.
    context.AddVariable(nVariable(1, 2));
    EXPECT_EQ(context.GetNumVariables(), 2);
    EXPECT_STREQ(context.GetVariable(1)->GetString(), "first");

    // replacing frees the old string and may change the type
    context.SetVariable(nVariable(1, "second"));
    EXPECT_STREQ(context.GetVariable(1)->GetString(), "second");
    context.SetVariable(nVariable(1, 3.0f));
    EXPECT_EQ(context.GetVariable(1)->GetFloat(), 3.0f);
    EXPECT_EQ(context.GetNumVariables(), 2);

    // No entry has handle 9, so setting it adds one.
    context.SetVariable(nVariable(9, 9));
    EXPECT_EQ(context.GetNumVariables(), 3);
    EXPECT_EQ(context.GetVariable(9)->GetInt(), 9);
}

TEST(VariableContextTest, GrowingKeepsOwnedValues)
{
    nVariableContext context(4, 4);
    for (int h = 0; h < 40; h++)
    {
        // The string behind c_str() dies with this statement, so the context must hold its own
        // copy.
        context.AddVariable(nVariable(h, ("value " + std::to_string(h)).c_str()));
    }
    for (int h = 0; h < 40; h++)
    {
        nVariable* var = context.GetVariable(h);
        ASSERT_NE(var, nullptr) << h;
        EXPECT_EQ(std::string(var->GetString()), "value " + std::to_string(h));
    }
}
