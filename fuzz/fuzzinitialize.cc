//------------------------------------------------------------------------------
//  fuzzinitialize.cc
//
//  libFuzzer's start-up hook, linked into every fuzz target. The program's
//  crash reporter takes SIGABRT during static initialisation, and libFuzzer
//  leaves a handler it finds in place, so a failed assertion would end the
//  process without a crash report or the input that caused it. The hook
//  hands SIGABRT back before libFuzzer installs its handlers.
//------------------------------------------------------------------------------
#include "debug/minidump.h"

#include <csignal>

extern "C" int
LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Debug::MiniDump::SetEnabled(false);
    signal(SIGABRT, SIG_DFL);
    return 0;
}
