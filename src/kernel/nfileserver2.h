// Minimal: registered and created at /sys/servers/file2; no assigns, files or directories yet.
#pragma once
//------------------------------------------------------------------------------
//  nFileServer2
//
//  The engine's file server: assigns, path mangling, files and directories.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nFileServer2 : public nRoot
{
};
