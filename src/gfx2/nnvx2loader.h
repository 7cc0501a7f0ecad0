#pragma once
//------------------------------------------------------------------------------
//  nNvx2Loader
//
//  Reads nvx2 mesh files: a 28-byte little-endian header, 24-byte group
//  records, the interleaved vertices, 16-bit triangle indices and 8-byte
//  edge records. Open refuses a file whose counts, widths, groups or block
//  sizes do not fit the file; ReadIndices refuses indices past the
//  vertices.
//------------------------------------------------------------------------------
#include "gfx2/nmeshloader.h"

class nNvx2Loader : public nMeshLoader
{
public:
    /// releases the reader
    virtual ~nNvx2Loader();
    /// open the file and read and check header and groups; prints why and returns false when it cannot
    virtual bool Open() override;
    /// release the reader, which closes the file
    virtual void Close() override;
    /// read the vertices, dropping the components the caller does not want
    virtual bool ReadVertices(void* buffer, int bufferSize) override;
    /// read the indices as 16 or 32 bits; false when one names no vertex
    virtual bool ReadIndices(void* buffer, int bufferSize) override;
    /// read the edges; false without edges
    virtual bool ReadEdges(void* buffer, int bufferSize) override;

private:
    /// read and check the header and the groups of the open reader
    bool ReadHeader();
    /// read and check the group records
    bool ReadGroups();
    /// forget the counts and groups of a refused file
    void ClearHeader();
};
