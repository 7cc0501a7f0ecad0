//------------------------------------------------------------------------------
//  tests/engine/kernel/ndlltest.cc
//------------------------------------------------------------------------------
#include "kernel/ndll.h"

#include "support/printcapture.h"

#include <cmath>
#include <gtest/gtest.h>

// Loads the system math library and calls a function from it, then checks the two failures: a
// missing library is printed and gives null, a missing symbol ends the process.
TEST(DllTest, LoadsLibraryAndFindsSymbols)
{
    void* libm = n_dllopen("libm.so.6");
    ASSERT_NE(libm, nullptr);
    typedef double (*CosFunc)(double);
    // The symbol comes back untyped, so the cast has to name the real signature of cos.
    CosFunc cosFunc = (CosFunc)n_dllsymbol(libm, "cos");
    EXPECT_DOUBLE_EQ(cosFunc(0.0), 1.0);
    n_dllclose(libm);
}

TEST(DllTest, MissingLibraryPrintsTheReasonAndGivesNull)
{
    PrintCapture prints;
    EXPECT_EQ(n_dllopen("libtarnhold-missing.so"), nullptr);
    std::string text = prints.Text();
    // The head already contains the library name, so the later search for the system's reason
    // starts behind it.
    const std::string head = "Could not load dll 'libtarnhold-missing.so'\nError was:\n";
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    // the system's reason names the library and ends the text with a line break
    EXPECT_NE(text.find("libtarnhold-missing.so", head.size()), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
}

TEST(DllDeathTest, MissingSymbolIsFatal)
{
    void* libm = n_dllopen("libm.so.6");
    ASSERT_NE(libm, nullptr);
    // with a console the fatal error shows the formatted text
    PrintCapture prints;
    // Only the child process dies, so the parent still has to close the library.
    EXPECT_DEATH(n_dllsymbol(libm, "no_such_symbol"), "n_dllsymbol\\(no_such_symbol\\) failed!");
    n_dllclose(libm);
}
