#pragma once
//------------------------------------------------------------------------------
//  nMemoryAnimation
//
//  An animation read completely from a nax2 file into memory and sampled on
//  demand. The keys of all curves of all groups lie in one block; key k of
//  a keyed curve is keyArray[firstKey + k * keyStride] of its group.
//
//  A nax2 file, little-endian, without padding: a 12-byte header (magic
//  'NAX3', group count, key count), one 540-byte record per group (curve
//  count, start frame, key count, key stride, key time, fade-in frames, loop
//  type, a zero-terminated 512-byte metadata text), one 28-byte record per
//  curve (interpolation type, first key index or -1, animated flag, constant
//  value) and the key block of 16-byte keys. A file whose counts, sizes or
//  key indices do not fit is refused as damaged before anything is
//  allocated or indexed by them.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"

class nMemoryAnimation : public nAnimation
{
public:
    /// unloaded, no keys
    nMemoryAnimation();
    /// unloads a loaded resource
    virtual ~nMemoryAnimation();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// bytes of the key block
    virtual int GetByteSize() override;
    /// load the file named by the file name (state Valid)
    virtual bool LoadResource() override;
    /// free the groups and the keys (state Unloaded)
    virtual void UnloadResource() override;
    /// write one value per curve of a range of a group's curves at a time
    virtual void SampleCurves(float time, int groupIndex, int firstCurveIndex, int numCurves, vector4* dst) override;

    /// read a nax2 file; a file that cannot be read is a fatal error
    bool LoadNax2(const nString& filename);
    /// true when a whole nax2 file in memory is one LoadNax2 neither refuses as damaged nor as obsolete or empty
    static bool IsSoundNax2(const void* data, int size);

    static constexpr int HeaderSize = 12;
    static constexpr int GroupRecordSize = 540;
    static constexpr int CurveRecordSize = 28;
    static constexpr int KeySize = 16;
    static constexpr int MetaDataSize = 512;

private:
    /// copy the group records into the groups; a malformed metadata text is fatal
    void SetupGroups(const unsigned char* groupTable, const nString& filename);
    /// copy the curve records into the curves of the groups
    void SetupCurves(const unsigned char* curveTable);

    vector4* keyArray;
    int numKeys;
};
