//------------------------------------------------------------------------------
//  tests/engine/gfx2/nshaderargtest.cc
//------------------------------------------------------------------------------
#include "gfx2/nshaderarg.h"
#include "kernel/nkernelserver.h"

#include <bit>
#include <gtest/gtest.h>

namespace
{
// Checks how nShaderArg compares, copies and assigns values of different types, and what a texture
// argument returns once its texture is gone. The fixture has the kernel create two textures,
// because those arguments refer to live objects rather than plain values.
class nShaderArgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->texA = static_cast<nTexture2*>(this->kernel.New("ntexture2", "/tex/a"));
        this->texB = static_cast<nTexture2*>(this->kernel.New("ntexture2", "/tex/b"));
    }

    nKernelServer kernel;
    nTexture2* texA = nullptr;
    nTexture2* texB = nullptr;
};

/// a matrix with one element changed
matrix44
MatrixWith(float m23)
{
    matrix44 m;
    m.m[2][3] = m23;
    return m;
}
} // namespace

TEST_F(nShaderArgTest, EqualityAcrossTypes)
{
    // Each entry differs from all the others in type or value. Some share their bits on purpose:
    // the int 1 and the float made from the bits of 1 differ in type only, so a comparison of raw
    // storage would call them equal.
    const nShaderArg args[] = {
        nShaderArg(),
        nShaderArg(true),
        nShaderArg(false),
        nShaderArg(1),
        nShaderArg(1.0f),
        nShaderArg(std::bit_cast<float>(1)),
        nShaderArg(nFloat4{ 1.0f, 2.0f, 3.0f, 4.0f }),
        nShaderArg(nFloat4{ 1.0f, 2.0f, 3.0f, 5.0f }),
        nShaderArg(MatrixWith(0.0f)),
        nShaderArg(MatrixWith(7.0f)),
        nShaderArg(this->texA),
        nShaderArg(this->texB),
        nShaderArg(static_cast<nTexture2*>(nullptr)),
    };
    const int num = sizeof(args) / sizeof(args[0]);
    for (int i = 0; i < num; i++)
    {
        for (int j = 0; j < num; j++)
        {
            // Every pair is tried in both orders and each entry against itself, 13 * 13 = 169
            // comparisons, so an operator that is not symmetric fails too.
            EXPECT_EQ(args[i] == args[j], i == j) << i << " vs " << j;
        }
    }
    // Arguments built afresh must equal their table entries, which shows that the value counts and
    // not the object.
    EXPECT_TRUE(nShaderArg(nFloat4{ 1.0f, 2.0f, 3.0f, 4.0f }) == args[6]);
    EXPECT_TRUE(nShaderArg(this->texA) == args[10]);
    EXPECT_TRUE(nShaderArg(static_cast<nTexture2*>(nullptr)) == args[12]);
    EXPECT_TRUE(nShaderArg() == args[0]);
}

TEST_F(nShaderArgTest, AssignmentTakesTypeAndValue)
{
    nShaderArg arg(nFloat4{ 1.0f, 2.0f, 3.0f, 4.0f });
    // Going from four floats to an int must replace the type along with the value.
    arg = nShaderArg(9);
    EXPECT_EQ(arg.GetType(), nShaderArg::Int);
    EXPECT_EQ(arg.GetInt(), 9);

    arg = nShaderArg(MatrixWith(3.0f));
    EXPECT_EQ(arg.GetType(), nShaderArg::Matrix44);
    EXPECT_EQ(arg.GetMatrix44(), MatrixWith(3.0f));

    arg = nShaderArg(this->texA);
    EXPECT_EQ(arg.GetTexture(), this->texA);
    // The copy is taken before arg changes and must keep the first texture.
    const nShaderArg copy(arg);
    arg = nShaderArg(this->texB);
    EXPECT_EQ(copy.GetTexture(), this->texA);
    EXPECT_EQ(arg.GetTexture(), this->texB);
}

TEST_F(nShaderArgTest, ATextureArgumentEmptiesWhenItsTextureDies)
{
    const nShaderArg arg(this->texA);
    // The argument does not keep its texture alive. It must notice the death by itself, since
    // nothing tells it here, and it then equals one built from a null pointer.
    this->texA->Release();
    EXPECT_EQ(arg.GetTexture(), nullptr);
    EXPECT_TRUE(arg == nShaderArg(static_cast<nTexture2*>(nullptr)));
}
