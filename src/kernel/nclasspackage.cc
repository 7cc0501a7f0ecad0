//------------------------------------------------------------------------------
//  nclasspackage.cc
//
//  One line per class, in registration order (superclasses first):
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

// Registers the engine's classes by handing the kernel server a name, an init function and a new
// function for each. The order of the lines matters: an init function passes its superclass's name
// to AddClass, and EndCmds copies the commands of the chain as they stand at that moment. A class
// moved above its superclass would break both steps. The kernel server must already exist, since
// each line goes through nKernelServer::Instance().
void
nClassPackage()
{
    // The root comes first because it has no superclass to look up. The line declares nRoot_Init
    // and nRoot_New inside its own block and passes both on with "nroot", so no header of the
    // class is needed here.
    nRegisterEngineClass(nRoot, "nroot");
    nRegisterEngineClass(nTimeServer, "ntimeserver");
    nRegisterEngineClass(nPersistServer, "npersistserver");
    // The first argument is pasted into function names, here nFileServer2_Init and
    // nFileServer2_New, while the string becomes the registered name. Nothing compares the two: a
    // misspelled class fails to compile or link, but a misspelled string still builds and
    // registers the class under the wrong name.
    nRegisterEngineClass(nFileServer2, "nfileserver2");
    nRegisterEngineClass(nScriptServer, "nscriptserver");
    nRegisterEngineClass(nEnv, "nenv");
    nRegisterEngineClass(nBinScriptServer, "nbinscriptserver");
    nRegisterEngineClass(nVariableServer, "nvariableserver");
    nRegisterEngineClass(nInputServer, "ninputserver");
    nRegisterEngineClass(nResourceServer, "nresourceserver");
    nRegisterEngineClass(nResource, "nresource");
    nRegisterEngineClass(nResourceLoader, "nresourceloader");
    nRegisterEngineClass(nMesh2, "nmesh2");
    nRegisterEngineClass(nTexture2, "ntexture2");
    nRegisterEngineClass(nShader2, "nshader2");
    nRegisterEngineClass(nFont2, "nfont2");
    nRegisterEngineClass(nGfxServer2, "ngfxserver2");
    nRegisterEngineClass(nSceneServer, "nsceneserver");
    // A class can serve as superclass to later lines only under the exact string given here. IsA
    // compares names with strcmp, so "nSceneNode" would not match "nscenenode".
    nRegisterEngineClass(nSceneNode, "nscenenode");
    nRegisterEngineClass(nTransformNode, "ntransformnode");
    nRegisterEngineClass(nLodNode, "nlodnode");
    nRegisterEngineClass(nAbstractShaderNode, "nabstractshadernode");
    nRegisterEngineClass(nMaterialNode, "nmaterialnode");
    nRegisterEngineClass(nLightNode, "nlightnode");
    nRegisterEngineClass(nShapeNode, "nshapenode");
    nRegisterEngineClass(nAnimator, "nanimator");
    nRegisterEngineClass(nShaderAnimator, "nshaderanimator");
    nRegisterEngineClass(nVectorAnimator, "nvectoranimator");
    nRegisterEngineClass(nTransformAnimator, "ntransformanimator");
    nRegisterEngineClass(nUvAnimator, "nuvanimator");
    nRegisterEngineClass(nTransformCurveAnimator, "ntransformcurveanimator");
    nRegisterEngineClass(nIntAnimator, "nintanimator");
    nRegisterEngineClass(nFloatAnimator, "nfloatanimator");
    nRegisterEngineClass(nSkinAnimator, "nskinanimator");
    nRegisterEngineClass(nCharacter3SkinAnimator, "ncharacter3skinanimator");
    nRegisterEngineClass(nSkinShapeNode, "nskinshapenode");
    nRegisterEngineClass(nCharacter3SkinShapeNode, "ncharacter3skinshapenode");
    nRegisterEngineClass(nAnimationServer, "nanimationserver");
    nRegisterEngineClass(nAnimation, "nanimation");
    nRegisterEngineClass(nMemoryAnimation, "nmemoryanimation");
    nRegisterEngineClass(nCaptureServer, "ncaptureserver");
    nRegisterEngineClass(nAudioServer3, "naudioserver3");
    nRegisterEngineClass(nSoundResource, "nsoundresource");
    nRegisterEngineClass(nSound3, "nsound3");
    nRegisterEngineClass(nMultiLayeredNode, "nmultilayerednode");
    nRegisterEngineClass(nCharacter3Node, "ncharacter3node");
    nRegisterEngineClass(nParticleServer2, "nparticleserver2");
    nRegisterEngineClass(nParticleShapeNode2, "nparticleshapenode2");
    nRegisterEngineClass(nParticleSkinShapeNode2, "nparticleskinshapenode2");
    nRegisterEngineClass(nVideoServer, "nvideoserver");
    nRegisterEngineClass(nVideoPlayer, "nvideoplayer");
    nRegisterEngineClass(nOggTheoraPlayer, "noggtheoraplayer");
    nRegisterEngineClass(nShadowNode, "nshadownode");
    nRegisterEngineClass(nShadowSkinShapeNode, "nshadowskinshapenode");
    nRegisterEngineClass(nShadowServer2, "nshadowserver2");
    nRegisterEngineClass(nShadowCaster2, "nshadowcaster2");
    nRegisterEngineClass(nStaticShadowCaster2, "nstaticshadowcaster2");
    nRegisterEngineClass(nSkinnedShadowCaster2, "nskinnedshadowcaster2");
    // No preprocessor condition surrounds this or the following lines, so a program that links
    // this function also needs the init and new functions of each of these classes, normally
    // supplied by an nImplementEngineClass line in the class's source.
    nRegisterEngineClass(nDI8Server, "ndi8server");
    nRegisterEngineClass(nD3D9Server, "nd3d9server");
    nRegisterEngineClass(nD3D9Mesh, "nd3d9mesh");
    nRegisterEngineClass(nD3D9Texture, "nd3d9texture");
    nRegisterEngineClass(nD3D9Shader, "nd3d9shader");
    nRegisterEngineClass(nD3D9Font, "nd3d9font");
    nRegisterEngineClass(nFogServer, "nfogserver");
    nRegisterEngineClass(nXACTSoundServer3, "nxactsoundserver3");
    nRegisterEngineClass(nXACTSound3, "nxactsound3");
    // The macro is a do-while block that runs once, so each use is a single statement and needs
    // its own semicolon. A new class can go at the end, where all the classes above are already
    // registered.
    nRegisterEngineClass(nXACTWaveSound3, "nxactwavesound3");
}
