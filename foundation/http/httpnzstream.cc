//------------------------------------------------------------------------------
//  http/httpnzstream.cc
//------------------------------------------------------------------------------
#include "http/httpnzstream.h"

namespace Http
{
CoreImplementClass(Http::HttpNzStream, 'HZST', IO::MemoryStream);

HttpNzStream::HttpNzStream()
{
}

bool
HttpNzStream::Open()
{
    n_assert(!this->IsOpen());
    n_warning("Http::HttpNzStream::Open(): no HTTP client registry, cannot open '%s'!\n", this->GetURI().AsString().AsCharPtr());
    return false;
}
} // namespace Http
