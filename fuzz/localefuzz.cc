//------------------------------------------------------------------------------
//  localefuzz.cc
//
//  Locale texts with arguments through Locale::LocaleServer. The input's
//  first byte declares the types of four arguments (two bits each: integer,
//  plural integer, string, string taken as an id), its second byte is the
//  value of the integer arguments; the rest, up to the first line break, is
//  the text of the formatted id, and after it the text of the id "Other",
//  which the string arguments name. Both texts reach the server through a
//  spreadsheet, as locale tables do.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "fuzzfolder.h"
#include "fuzzservers.h"
#include "locale/localeserver.h"

#include <string>

namespace
{
/// length of the well-formed UTF-8 sequence at a position (at most 4 bytes), 0 when there is none
size_t
SequenceLength(const std::string& text, size_t pos)
{
    const unsigned char lead = (unsigned char)text[pos];
    const size_t length = (lead < 0x80) ? 1 : (lead >= 0xc2 && lead < 0xe0) ? 2 : (lead >= 0xe0 && lead < 0xf0) ? 3
                                                                               : (lead >= 0xf0 && lead < 0xf5) ? 4 : 0;
    if ((0 == length) || (pos + length > text.size()))
    {
        return 0;
    }
    for (size_t i = 1; i < length; i++)
    {
        if (((unsigned char)text[pos + i] & 0xc0) != 0x80)
        {
            return 0;
        }
    }
    return length;
}

/// text as the character data of a spreadsheet cell, as a spreadsheet program writes it: markup
/// escaped, control characters as blanks, bytes outside well-formed UTF-8 as '?'
std::string
Escape(const std::string& text)
{
    std::string xml;
    for (size_t pos = 0; pos < text.size();)
    {
        const size_t length = SequenceLength(text, pos);
        const char c = text[pos];
        if (0 == length)
        {
            xml += '?';
        }
        else if (length > 1)
        {
            xml.append(text, pos, length);
        }
        else
        {
            switch (c)
            {
                case '&': xml += "&amp;"; break;
                case '<': xml += "&lt;"; break;
                case '>': xml += "&gt;"; break;
                default: xml += (((unsigned char)c < 0x20) && (c != '\t')) ? ' ' : c; break;
            }
        }
        pos += (0 == length) ? 1 : length;
    }
    return xml;
}

/// a row of two string cells
std::string
Row(const std::string& first, const std::string& second)
{
    return "<Row><Cell><Data ss:Type=\"String\">" + Escape(first) + "</Data></Cell><Cell><Data ss:Type=\"String\">" +
           Escape(second) + "</Data></Cell></Row>\n";
}

/// a locale table with the ids and their texts
std::string
Workbook(const std::string& id, const std::string& text, const std::string& otherText)
{
    return "<?xml version=\"1.0\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
           " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
           "<Worksheet ss:Name=\"Texts\"><Table>\n" +
           Row("ID", "Text") + Row(id, text) + Row("Other", otherText) + "</Table></Worksheet></Workbook>\n";
}

/// the formatted text of the id with four arguments of the declared types, the i-th in bits 2i and 2i+1
template<class... ARGS> nString
Format(Locale::LocaleServer* server, const char* id, [[maybe_unused]] unsigned types, [[maybe_unused]] int number, ARGS... args)
{
    if constexpr (sizeof...(ARGS) == 4)
    {
        return server->GetLocaleTextFormatted(id, args...);
    }
    else
    {
        const bool isString = 0 != ((types >> (2 * sizeof...(ARGS) + 1)) & 1);
        return isString ? Format(server, id, types, number, args..., "Other")
                        : Format(server, id, types, number, args..., number);
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
    {
        return 0;
    }
    FuzzServers::OpenIo();
    const unsigned types = data[0];
    const int number = (int)data[1] - 2;
    const std::string rest((const char*)data + 2, size - 2);
    const size_t lineBreak = rest.find('\n');
    const std::string text = rest.substr(0, lineBreak);
    const std::string otherText = (lineBreak == std::string::npos) ? std::string() : rest.substr(lineBreak + 1);

    std::string id = "Fuzz";
    for (int i = 0; i < 4; i++)
    {
        id += " {" + std::to_string(i) + ":" + "ipsl"[(types >> (2 * i)) & 3] + "}";
    }
    const std::string workbook = Workbook(id, text, otherText);
    const std::string path = FuzzFolder::WriteFile("locale.xml", (const uint8_t*)workbook.data(), workbook.size());

    Ptr<Locale::LocaleServer> server = Locale::LocaleServer::Create();
    server->Open();
    server->AddLocaleTable(path.c_str(), "Text");
    (void)Format(server.get(), id.c_str(), types, number);
    server->Close();
    return 0;
}
