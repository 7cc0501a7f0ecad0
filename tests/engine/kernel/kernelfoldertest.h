#pragma once
//------------------------------------------------------------------------------
//  KernelFolderTest
//
//  A kernel server started in a fresh temporary folder: HOME, TMPDIR and
//  the program path point inside it, so the standard assigns of both assign
//  tables land there. Shared by the file server and XML stream tests.
//------------------------------------------------------------------------------
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "support/tempfolder.h"
#include "util/narray.h"
#include "util/nstring.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class KernelFolderTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// stop the kernel and start a new one whose program file is at a path inside the folder
    void RestartKernel(const std::string& programPath);
    /// an absolute path inside the folder
    std::string Path(const std::string& name) const;
    /// the bytes of a file
    static std::string ReadFile(const std::string& path);
    /// write bytes to a file, creating its folders
    static void WriteFile(const std::string& path, const std::string& bytes);
    /// the texts of an engine array
    static std::vector<std::string> Texts(const nArray<nString>& array);

    nKernelServer* kernel = nullptr;
    nFileServer2* fileServer = nullptr;
    /// the folder, without trailing "/"
    std::string baseDir;
    /// the temporary folder inside it (TMPDIR, the "temp" assign)
    std::string tempDir;
    /// the documents folder inside it (the "user" assign)
    std::string userDir;

private:
    TempFolder folder;
};
