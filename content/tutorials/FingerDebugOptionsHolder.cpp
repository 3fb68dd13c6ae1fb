/*
 * Makes the finger options on the first enable, keeps them for later ones, and adds or removes
 * that same container as the component switches.
 */
#include "content/tutorials/FingerDebugOptionsHolder.h"

#include "engine/debug/DebugOptions.h"
#include "ui/finger/FingerDebugOptions.h"

namespace content {

void FingerDebugOptionsHolder::OnEnable() {
  if (!options) options = std::make_shared<RuzaduVaved::FingerDebugOptions>();
  engine::DebugOptions::AddContainer(options);
}

void FingerDebugOptionsHolder::OnDisable() {
  if (options) engine::DebugOptions::RemoveContainer(options.get());
}

}  // namespace content
