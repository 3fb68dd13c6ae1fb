#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

// Runs a call into game code; an exception is logged as "Exception in <Type>.<what>: <message>"
// and goes no further, so one faulty component cannot stop the frame.
template <class Fn>
void CallGuarded(const std::type_info& type, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("Exception in " + DemangledName(type) + "." + what + ": " + e.what());
  } catch (...) {
    Log::Error("Exception in " + DemangledName(type) + "." + what);
  }
}

}  // namespace engine
