/*
 * Fills the table of GL function pointers by looking up each listed name with its gl prefix,
 * stopping at the first one that comes back null.
 */
#include "engine/render/GlApi.h"

namespace engine {

bool GlApi::Load(GetProc getProc, const char** missing) {
#define DUZ_GL_LOAD(type, name)                                          \
  p##name = reinterpret_cast<type>(getProc("gl" #name));                \
  if (!p##name) {                                                        \
    if (missing) *missing = "gl" #name;                                  \
    return false;                                                        \
  }
  DUZ_GL_FUNCTIONS(DUZ_GL_LOAD)
#undef DUZ_GL_LOAD
  return true;
}

}  // namespace engine
