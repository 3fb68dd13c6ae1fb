/*
 * Keeps one list of GL entry points and expands it wherever they are needed, so that pointers,
 * wrappers and loader cannot drift apart. The list hands each function's pointer type and its name
 * without the gl prefix to the macro it is given; GlApi declares a pointer and a forwarding method
 * from it, and the definition of Load fills the pointers from it. Load has to succeed before a
 * wrapper is called, since the pointers start out null. An entry added to the list becomes
 * callable and also required: a context without it makes Load fail.
 */
#pragma once

#include <GL/glcorearb.h>

namespace engine {

// The OpenGL 3.3 core entry points the GL backend uses, loaded through the context's
// GetProcAddress.
#define DUZ_GL_FUNCTIONS(X)                                                     \
  X(PFNGLGETSTRINGPROC, GetString)                                              \
  X(PFNGLGETERRORPROC, GetError)                                                \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                          \
  X(PFNGLVIEWPORTPROC, Viewport)                                                \
  X(PFNGLSCISSORPROC, Scissor)                                                  \
  X(PFNGLENABLEPROC, Enable)                                                    \
  X(PFNGLDISABLEPROC, Disable)                                                  \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                            \
  X(PFNGLCLEARDEPTHPROC, ClearDepth)                                            \
  X(PFNGLCLEARPROC, Clear)                                                      \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                              \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                              \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                              \
  X(PFNGLCULLFACEPROC, CullFace)                                                \
  X(PFNGLFRONTFACEPROC, FrontFace)                                              \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                  \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                  \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                            \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                            \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                            \
  X(PFNGLBUFFERDATAPROC, BufferData)                                            \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                      \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                          \
  X(PFNGLVERTEXATTRIBIPOINTERPROC, VertexAttribIPointer)                        \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                  \
  X(PFNGLCREATESHADERPROC, CreateShader)                                        \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                        \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                      \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                          \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                        \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                      \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                        \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                          \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                        \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                              \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                      \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                            \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                            \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                              \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                              \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                              \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                              \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                                \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                          \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                          \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                            \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                      \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                    \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                      \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                          \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                  \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                  \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                        \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                  \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                    \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                            \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample)    \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                          \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                  \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                            \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                        \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                            \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                              \
  X(PFNGLTEXPARAMETERFVPROC, TexParameterfv)                                    \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                      \
  X(PFNGLDRAWBUFFERPROC, DrawBuffer)                                            \
  X(PFNGLREADBUFFERPROC, ReadBuffer)                                            \
  X(PFNGLCOLORMASKPROC, ColorMask)                                              \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                                    \
  X(PFNGLFINISHPROC, Finish)                                                    \
  X(PFNGLFLUSHPROC, Flush)

// Every call through a member counts in `calls`, so a frame's GL traffic can be measured.
struct GlApi {
// For the entry Viewport this makes a pointer pViewport, null until Load sets it, and a method
// Viewport that counts the call and forwards it without a null check. Arguments are deduced at the
// call, taken by value and converted to the GL types when the pointer is called. A null pointer
// argument therefore has to be written nullptr: a literal 0 would be deduced as int and no longer
// convert. The auto return type lets Viewport return nothing while GetString passes its result
// through. Entries differ in their types alone, so one macro serves them all.
#define DUZ_GL_MEMBER(type, name)            \
  type p##name = nullptr;                    \
  template <class... Args>                   \
  auto name(Args... args) {                  \
    ++calls;                                 \
    return p##name(args...);                 \
  }
  // Expands to the members at class scope, so one GlApi object holds the functions and the call
  // count of one loaded context. The count grows over the object's life; a frame's share is a
  // difference, so 1200 calls at its start and 1650 at its end mean 450. Calling a pointer member
  // directly would work but leave the count behind. The helper macro is undefined straight after
  // use to keep it out of the including files, while the list macro stays defined because the
  // definition of Load expands it with a macro of its own.
  DUZ_GL_FUNCTIONS(DUZ_GL_MEMBER)
#undef DUZ_GL_MEMBER
  unsigned long long calls = 0;

  using GetProc = void* (*)(const char* name);
  // False (naming the first missing function in `missing`) when an entry point is absent.
  bool Load(GetProc getProc, const char** missing);
};

}  // namespace engine
