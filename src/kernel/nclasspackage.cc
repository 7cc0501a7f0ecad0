//------------------------------------------------------------------------------
//  nclasspackage.cc
//
//  One line per class, in registration order. A class whose module does not
//  exist yet is left out and takes its place in the order when it arrives:
//  nroot, ntimeserver, npersistserver, nfileserver2, nscriptserver, nenv,
//  nbinscriptserver, nvariableserver, ninputserver, nresourceserver,
//  nresource, nresourceloader, nmesh2, ntexture2, nshader2, nfont2,
//  ngfxserver2, nsceneserver, nscenenode, ntransformnode, nlodnode,
//  nabstractshadernode, nmaterialnode, nlightnode, nshapenode, nanimator,
//  nshaderanimator, nvectoranimator, ntransformanimator, nuvanimator,
//  ntransformcurveanimator, nintanimator, nfloatanimator, nskinanimator,
//  ncharacter3skinanimator, nskinshapenode, ncharacter3skinshapenode,
//  nanimationserver, nanimation, nmemoryanimation, ncaptureserver,
//  naudioserver3, nsoundresource, nsound3, nmultilayerednode,
//  ncharacter3node, nparticleserver2, nparticleshapenode2,
//  nparticleskinshapenode2, nvideoserver, nvideoplayer, noggtheoraplayer,
//  nshadownode, nshadowskinshapenode, nshadowserver2, nshadowcaster2,
//  nstaticshadowcaster2, nskinnedshadowcaster2, ndi8server, nd3d9server,
//  nd3d9mesh, nd3d9texture, nd3d9shader, nd3d9font, nfogserver,
//  nxactsoundserver3, nxactsound3, nxactwavesound3.
//------------------------------------------------------------------------------
#include "kernel/nclasspackage.h"
#include "kernel/nclassmodule.h"

void
nClassPackage()
{
    nRegisterEngineClass(nRoot, "nroot");
    nRegisterEngineClass(nTimeServer, "ntimeserver");
    nRegisterEngineClass(nPersistServer, "npersistserver");
    nRegisterEngineClass(nFileServer2, "nfileserver2");
    nRegisterEngineClass(nScriptServer, "nscriptserver");
    nRegisterEngineClass(nEnv, "nenv");
    nRegisterEngineClass(nBinScriptServer, "nbinscriptserver");
    nRegisterEngineClass(nVariableServer, "nvariableserver");
    nRegisterEngineClass(nResourceServer, "nresourceserver");
    nRegisterEngineClass(nResource, "nresource");
    nRegisterEngineClass(nResourceLoader, "nresourceloader");
}
