//------------------------------------------------------------------------------
//  tests/engine/kernel/kernelfoldertest.cc
//------------------------------------------------------------------------------
#include "kernelfoldertest.h"
#include "core/sysfunc.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// Runs each test with its own kernel inside a temporary folder. SetUp enters the folder and
// derives the paths before RestartKernel starts the first kernel, and TearDown deletes the kernel
// before it leaves the folder. Tests may call RestartKernel again to move the program path.
void
KernelFolderTest::SetUp()
{
    ASSERT_TRUE(this->folder.Enter("kernelfolder"));
    this->folder.SetVariable("XDG_DOCUMENTS_DIR", nullptr);
    this->baseDir = this->folder.Path().string();
    this->tempDir = this->baseDir + "/tmp";
    this->userDir = this->baseDir + "/home/Documents";
    this->RestartKernel("game/bin/prog");
}

void
KernelFolderTest::TearDown()
{
    delete this->kernel;
    this->kernel = nullptr;
    Core::SysFunc::SetProgramPath(nullptr);
    this->folder.Leave();
}

void
KernelFolderTest::RestartKernel(const std::string& programPath)
{
    // The old kernel goes first, so two never exist together; on the first call the pointer is
    // null and delete does nothing. The program path is set before the new kernel is constructed.
    delete this->kernel;
    Core::SysFunc::SetProgramPath(this->Path(programPath).c_str());
    this->kernel = new nKernelServer;
    // Fetched again because the earlier pointer belonged to the deleted kernel.
    this->fileServer = nFileServer2::Instance();
}

std::string
KernelFolderTest::Path(const std::string& name) const
{
    return this->baseDir + "/" + name;
}

std::string
KernelFolderTest::ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    // A file that cannot be opened yields an empty string, not an error.
    content << file.rdbuf();
    return content.str();
}

void
KernelFolderTest::WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), (std::streamsize)bytes.size());
}

std::vector<std::string>
KernelFolderTest::Texts(const nArray<nString>& array)
{
    std::vector<std::string> texts;
    for (const nString& str : array)
    {
        texts.push_back(str.Get());
    }
    return texts;
}
