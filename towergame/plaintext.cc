//------------------------------------------------------------------------------
//  plaintext.cc
//------------------------------------------------------------------------------
#include "plaintext.h"

nString
PlainText(const nString& text)
{
    nString plain;
    for (int i = 0; i < text.Length(); i++)
    {
        const char c = text[i];
        if ((c != '<') && (c != '>'))
        {
            plain.AppendRange(&c, 1);
        }
    }
    return plain;
}
