#pragma once
//------------------------------------------------------------------------------
//  Material table fixtures
//
//  SpreadsheetML workbooks made in the test, and the standard material table
//  ("data:tables/materials.xml") naming every material the physics classes
//  look up: "Metal", "Wood", "Character", "Probe", "NavMapBorder", "Pickable".
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/ptr.h"
#include "io/ioserver.h"
#include "tempfolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace MaterialsFile
{
/// one worksheet: its name and its rows of cell texts
struct Worksheet
{
    std::string name;
    std::vector<std::vector<std::string>> rows;
};

/// the SpreadsheetML text of a workbook
std::string SpreadsheetXml(const std::vector<Worksheet>& sheets);
/// the worksheets of the standard material table
std::vector<Worksheet> StandardSheets();
/// write a workbook to a file, making its folder
void Write(const std::filesystem::path& file, const std::vector<Worksheet>& sheets);
/// write the standard material table to <dataFolder>/tables/materials.xml
void WriteStandard(const std::filesystem::path& dataFolder);

/// for fixtures without a file system: the "data" assign on a temporary folder holding the
/// standard table, with a core and an IO server while none exists
class Data
{
public:
    /// set it up; false when the folder cannot be made
    bool Enter();
    /// take it down
    void Leave();
    /// the folder the "data" assign names
    std::filesystem::path DataFolder() const;

private:
    TempFolder folder;
    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::IoServer> ioServer;
};
} // namespace MaterialsFile
