//------------------------------------------------------------------------------
//  tests/engine/gfx2/nshaderparamstest.cc
//------------------------------------------------------------------------------
#include "gfx2/nshaderparams.h"
#include "kernel/nkernelserver.h"

#include <gtest/gtest.h>

namespace
{
// Fills nShaderParams sets and checks that each state appears once, at the position of its first
// setting, with its latest argument. A set can be read by state or by position, and the tests
// compare both views after overwriting, filling and clearing. The helper below turns a loop
// counter into a state id, so that loops can walk the range from 0 to NumParameters - 1.
nShaderState::ParamId
State(int i)
{
    return static_cast<nShaderState::ParamId>(i);
}
} // namespace

TEST(nShaderParamsTest, SettingAStateAgainKeepsItsFirstPosition)
{
    nShaderParams params;
    params.SetArg(nShaderState::Time, nShaderArg(1.0f));
    params.SetArg(nShaderState::Model, nShaderArg(2));
    // The new argument replaces a float by an int and adds no third entry.
    params.SetArg(nShaderState::Time, nShaderArg(3));

    ASSERT_EQ(params.GetNumValidParams(), 2);
    EXPECT_EQ(params.GetStateAt(0), nShaderState::Time);
    EXPECT_EQ(params.GetStateAt(1), nShaderState::Model);
    EXPECT_TRUE(params.GetArgAt(0) == nShaderArg(3));
    EXPECT_TRUE(params.GetArg(nShaderState::Time) == nShaderArg(3));
    EXPECT_TRUE(params.GetArg(nShaderState::Model) == nShaderArg(2));
    EXPECT_FALSE(params.IsParameterValid(nShaderState::View));
}

TEST(nShaderParamsTest, ASetHoldsEveryState)
{
    nShaderParams params;
    // Filled from the highest id down, so position and id differ: position 0 holds the last id and
    // the last position holds id 0. An array merely indexed by id would fail the order check.
    for (int i = nShaderState::NumParameters - 1; i >= 0; i--)
    {
        params.SetArg(State(i), nShaderArg(i));
    }
    ASSERT_EQ(params.GetNumValidParams(), nShaderState::NumParameters);
    for (int i = 0; i < nShaderState::NumParameters; i++)
    {
        ASSERT_TRUE(params.IsParameterValid(State(i))) << i;
        EXPECT_EQ(params.GetArg(State(i)).GetInt(), i);
        EXPECT_EQ(params.GetStateAt(i), State(nShaderState::NumParameters - 1 - i));
    }

    // Even a full set accepts a state it already holds. State 0 was set last, so the new value
    // shows up at the last position.
    params.SetArg(State(0), nShaderArg(-1));
    EXPECT_EQ(params.GetArgAt(nShaderState::NumParameters - 1).GetInt(), -1);
    EXPECT_EQ(params.GetNumValidParams(), nShaderState::NumParameters);
}

TEST(nShaderParamsTest, ClearEmptiesTheSet)
{
    nShaderParams params;
    params.SetArg(nShaderState::Vector3, nShaderArg(true));
    params.SetArg(nShaderState::Model, nShaderArg(false));
    params.Clear();
    EXPECT_EQ(params.GetNumValidParams(), 0);
    // Clearing has to reset the lookup of every state, not just the count, or old states would
    // still pass as valid.
    for (int i = 0; i < nShaderState::NumParameters; i++)
    {
        EXPECT_FALSE(params.IsParameterValid(State(i))) << i;
    }
    // Model was second before the clear and now comes first, so positions start again at 0.
    params.SetArg(nShaderState::Model, nShaderArg(5));
    EXPECT_EQ(params.GetStateAt(0), nShaderState::Model);
}

TEST(nShaderParamsDeathTest, MissingOrOutOfRangeStatesFail)
{
    nKernelServer kernel;
    nShaderParams params;
    // The pattern is a regular expression, hence the escaped brackets and question mark. The
    // message must name the state, so the id is turned back into its text.
    EXPECT_DEATH(params.GetArg(nShaderState::DiffMap0), "nShaderParams::GetArg\\(DiffMap0\\) failed \\(wrong shader assigned\\?\\)!");
    // NoParameter lies above NumParameters, so the same range check rejects it in all three calls.
    EXPECT_DEATH(params.SetArg(nShaderState::NoParameter, nShaderArg(1)), "p < nShaderState::NumParameters");
    EXPECT_DEATH(params.IsParameterValid(nShaderState::NoParameter), "p < nShaderState::NumParameters");
    EXPECT_DEATH(params.GetArg(nShaderState::NoParameter), "p < nShaderState::NumParameters");
}
