//------------------------------------------------------------------------------
//  kernel/ndll.cc
//------------------------------------------------------------------------------
#include "kernel/ndll.h"
#include "core/debug.h"

#include <dlfcn.h>

void*
n_dllopen(const char* name)
{
    void* dll = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (0 == dll)
    {
        const char* reason = dlerror();
        n_printf("Could not load dll '%s'\nError was:\n%s\n", name, reason ? reason : "");
    }
    return dll;
}

void
n_dllclose(void* dll)
{
    dlclose(dll);
}

void*
n_dllsymbol(void* dll, const char* sym)
{
    // clear a stale error so a null symbol value is not taken for a failure
    dlerror();
    void* addr = dlsym(dll, sym);
    if (0 != dlerror())
    {
        n_error("n_dllsymbol(%s) failed!\n", sym);
    }
    return addr;
}
