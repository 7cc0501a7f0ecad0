//------------------------------------------------------------------------------
//  tests/support/materialsfile.cc
//------------------------------------------------------------------------------
#include "materialsfile.h"
#include "io/assignregistry.h"
#include "io/ioserver.h"

#include <fstream>

namespace MaterialsFile
{
// Sheet names and cell texts go into the markup unchanged, so they must already be valid XML text.
std::string
SpreadsheetXml(const std::vector<Worksheet>& sheets)
{
    std::string xml = "<?xml version=\"1.0\"?>\n"
                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                      " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n";
    for (const Worksheet& sheet : sheets)
    {
        xml += " <Worksheet ss:Name=\"" + sheet.name + "\">\n  <Table>\n";
        for (const std::vector<std::string>& row : sheet.rows)
        {
            xml += "   <Row>";
            for (const std::string& cell : row)
            {
                // Every cell is typed String, numbers included, and an empty text still yields a
                // cell, so later cells keep their columns.
                xml += "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
            }
            xml += "</Row>\n";
        }
        xml += "  </Table>\n </Worksheet>\n";
    }
    return xml + "</Workbook>\n";
}

std::vector<Worksheet>
StandardSheets()
{
    // The order sets the densities below: "Metal" gets 1, "Wood" 2, and so on to "Pickable" with
    // 6.
    const std::vector<std::string> names = { "Metal", "Wood", "Character", "Probe", "NavMapBorder", "Pickable" };
    Worksheet materials{ "materials", { { "Name", "Density" }, { "", "" } } };
    for (size_t i = 0; i < names.size(); i++)
    {
        materials.rows.push_back({ names[i], std::to_string(i + 1) });
    }
    Worksheet friction{ "friction", {} };
    Worksheet bounce{ "bouncyness", {} };
    // The empty corner cell sits above the column of row names, so six materials give seven titles
    // and "Metal" heads the second column.
    std::vector<std::string> titles = { "" };
    titles.insert(titles.end(), names.begin(), names.end());
    // The second row is seven empty texts, matching the blank second row of the materials sheet;
    // data starts in the third row of each sheet.
    friction.rows = { titles, std::vector<std::string>(titles.size()) };
    bounce.rows = friction.rows;
    for (const std::string& name : names)
    {
        std::vector<std::string> row(titles.size(), "0.5");
        row[0] = name;
        friction.rows.push_back(row);
        // The friction sheet already holds its own copy of the row, so the row can be refilled for
        // the other sheet. Starting at the second cell keeps the material name.
        std::fill(row.begin() + 1, row.end(), "0.1");
        bounce.rows.push_back(row);
    }
    return { materials, friction, bounce };
}

void
Write(const std::filesystem::path& file, const std::vector<Worksheet>& sheets)
{
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is flushed before the
    // function returns.
    std::ofstream(file) << SpreadsheetXml(sheets);
}

void
WriteStandard(const std::filesystem::path& dataFolder)
{
    Write(dataFolder / "tables/materials.xml", StandardSheets());
}

bool
Data::Enter()
{
    if (!this->folder.Enter("materials"))
    {
        return false;
    }
    // A server that already exists is used as it is; the member stays null then, which tells Leave
    // not to close it.
    if (!Core::CoreServer::HasInstance())
    {
        this->coreServer = Core::CoreServer::Create();
        this->coreServer->Open();
    }
    if (!IO::IoServer::HasInstance())
    {
        this->ioServer = IO::IoServer::Create();
    }
    WriteStandard(this->DataFolder());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("data", ("file:///" + this->DataFolder().string()).c_str()));
    return true;
}

// Undoes Enter in reverse: the IO server reference goes first, then the core server if Enter
// created it, and the folder last.
void
Data::Leave()
{
    this->ioServer = nullptr;
    if (this->coreServer.isvalid())
    {
        this->coreServer->Close();
        this->coreServer = nullptr;
    }
    this->folder.Leave();
}

std::filesystem::path
Data::DataFolder() const
{
    return this->folder.Path() / "data";
}
} // namespace MaterialsFile
