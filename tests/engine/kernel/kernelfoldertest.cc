//------------------------------------------------------------------------------
//  tests/engine/kernel/kernelfoldertest.cc
//------------------------------------------------------------------------------
#include "kernelfoldertest.h"
#include "core/sysfunc.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

void
KernelFolderTest::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kernelfolder.XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    this->baseDir = pattern;
    this->tempDir = this->baseDir + "/tmp";
    this->userDir = this->baseDir + "/home/Documents";
    std::filesystem::create_directories(this->tempDir);
    for (const char* variable : { "HOME", "TMPDIR", "XDG_DOCUMENTS_DIR" })
    {
        const char* value = getenv(variable);
        this->savedVariables.emplace_back(variable, value ? value : "");
    }
    setenv("HOME", (this->baseDir + "/home").c_str(), 1);
    setenv("TMPDIR", this->tempDir.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    this->RestartKernel("game/bin/prog");
}

void
KernelFolderTest::TearDown()
{
    delete this->kernel;
    this->kernel = nullptr;
    Core::SysFunc::SetProgramPath(nullptr);
    for (const auto& [variable, value] : this->savedVariables)
    {
        if (value.empty())
        {
            unsetenv(variable.c_str());
        }
        else
        {
            setenv(variable.c_str(), value.c_str(), 1);
        }
    }
    std::filesystem::remove_all(this->baseDir);
}

void
KernelFolderTest::RestartKernel(const std::string& programPath)
{
    delete this->kernel;
    Core::SysFunc::SetProgramPath(this->Path(programPath).c_str());
    this->kernel = new nKernelServer;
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
