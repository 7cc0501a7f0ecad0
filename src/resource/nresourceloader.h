#pragma once
//------------------------------------------------------------------------------
//  nResourceLoader
//
//  Fills a resource's data on behalf of the resource. A resource names its
//  loader by path; its LoadResource hands the loader its file name and
//  itself.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nResource;

class nResourceLoader : public nRoot
{
public:
    /// fill a resource's data from a file; the base loads nothing and fails
    virtual bool Load(const char* filename, nResource* resource);
    /// a second loading step after the resource built its storage; the base fails
    virtual bool FillResource(const char* filename, nResource* resource);
};
