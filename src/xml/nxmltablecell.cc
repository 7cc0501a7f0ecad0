//------------------------------------------------------------------------------
//  xml/nxmltablecell.cc
//------------------------------------------------------------------------------
#include "xml/nxmltablecell.h"
#include "memory/memory.h"
#include "util/win32/win32stringconverter.h"

// Holds one text, converted from UTF-8 when stored unless the flag is off or the text is plain
// ASCII, whose bytes are the same in both encodings.
nXmlTableCell::nXmlTableCell() :
    convertToAnsi(true)
{
}

void
nXmlTableCell::Set(const nString& str)
{
    const char* src = str.Get();
    bool isAscii = true;
    for (int i = 0; isAscii && (i < str.Length()); i++)
    {
        // Without the cast, a signed char such as 0xC3 would be negative and pass as ASCII.
        isAscii = ((uchar)src[i] < 0x80);
    }
    if (!this->convertToAnsi || isAscii)
    {
        this->text = str;
        return;
    }
    // every UTF-8 sequence becomes one byte, so the result is never longer
    SizeT bufSize = str.Length() + 1;
    char* buf = (char*)Memory::Alloc(Memory::ScratchHeap, (size_t)bufSize);
    SizeT length = Win32StringConverter::UTF8ToAnsiCodePage(src, buf, bufSize);
    this->text.Set(buf, length);
    Memory::Free(Memory::ScratchHeap, buf);
}
