/*
 * Settles the types first and the values second: once both tags agree, one switch reads the two
 * variants through the same getter, so a number never meets a string.
 */
#pragma once
//------------------------------------------------------------------------------
//  tests/support/samevalue.h
//
//  Exact comparison of two variants of the attribute value types: the same
//  type and the same value; blobs compare by their bytes, empty ones hold none.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "util/blob.h"
#include "util/guid.h"
#include "util/nvariant.h"

#include <cstring>

inline bool
SameValue(const nVariant& a, const nVariant& b)
{
    if (a.GetType() != b.GetType())
    {
        return false;
    }
    switch (a.GetType())
    {
    case nVariant::Matrix44:
        return a.GetMatrix44() == b.GetMatrix44();
    case nVariant::Blob:
        // With an invalid blob on either side the validity flags decide: two empty blobs match, an
        // empty and a filled one differ, and memcmp never runs on them.
        if (!a.GetBlob().IsValid() || !b.GetBlob().IsValid())
        {
            return a.GetBlob().IsValid() == b.GetBlob().IsValid();
        }
        // The size test comes first and stops memcmp from reading past the shorter blob: 3 bytes
        // against 5 are already different.
        return (a.GetBlob().Size() == b.GetBlob().Size()) && (0 == memcmp(a.GetBlob().GetPtr(), b.GetBlob().GetPtr(), a.GetBlob().Size()));
    case nVariant::Guid:
        return a.GetGuid() == b.GetGuid();
    case nVariant::Int:
        return a.GetInt() == b.GetInt();
    case nVariant::Float:
        // No tolerance: a NaN differs even from itself, while 0.0 and -0.0 are equal. The vector
        // cases below behave alike.
        return a.GetFloat() == b.GetFloat();
    case nVariant::Bool:
        return a.GetBool() == b.GetBool();
    case nVariant::Vector3:
        return (a.GetVector3().x == b.GetVector3().x) && (a.GetVector3().y == b.GetVector3().y) && (a.GetVector3().z == b.GetVector3().z);
    case nVariant::Vector4:
        return (a.GetVector4().x == b.GetVector4().x) && (a.GetVector4().y == b.GetVector4().y) &&
               (a.GetVector4().z == b.GetVector4().z) && (a.GetVector4().w == b.GetVector4().w);
    default:
        return 0 == strcmp(a.GetString().Get(), b.GetString().Get());
    }
}
