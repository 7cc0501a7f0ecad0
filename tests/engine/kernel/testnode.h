#pragma once
//------------------------------------------------------------------------------
//  nTestNode
//
//  A test class with one saved command per encodable argument type, and the
//  kernel fixture the kernel and script tests share.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "kernel/nroot.h"
#include "util/nstring.h"

#include <gtest/gtest.h>
#include <string>

class nTestNode : public nRoot
{
public:
    /// writes one command per value that is set
    virtual bool SaveCmds(nPersistServer* ps) override;

    int intVal = 0;
    float floatVal = 0.0f;
    bool boolVal = false;
    nString stringVal;
    nRoot* objectVal = nullptr;
    bool hasObject = false;
    /// how often each setter ran
    int numCalls = 0;
};

/// register the test class "ntestnode" (superclass "nroot")
void RegisterTestNode();

/// a kernel server and a temporary folder for each test
class KernelTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a path inside the temporary folder
    std::string TempPath(const std::string& name) const;
    /// the bytes of a file
    static std::string ReadFile(const std::string& path);
    /// write bytes to a file
    static void WriteFile(const std::string& path, const std::string& bytes);

    nKernelServer* kernel = nullptr;
    std::string tempDir;
};
