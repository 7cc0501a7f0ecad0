//------------------------------------------------------------------------------
//  http/httpstream.cc
//------------------------------------------------------------------------------
#include "http/httpstream.h"

namespace Http
{
CoreImplementClass(Http::HttpStream, 'HTST', IO::MemoryStream);

HttpStream::HttpStream()
{
}

bool
HttpStream::Open()
{
    n_assert(!this->IsOpen());
    n_warning("Http::HttpStream::Open(): no HTTP client registry, cannot open '%s'!\n", this->GetURI().AsString().AsCharPtr());
    return false;
}
} // namespace Http
