/*
 * Chooses what texts measure with: the metrics held by the current UiModule, or one shared
 * monospace estimate when there is no module or it has none.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/ui/MonospaceTextMetrics.h"
#include "engine/ui/UiModule.h"

namespace engine {

const TextMetrics& TextMetrics::Current() {
  static const MonospaceTextMetrics estimate;
  if (UiModule* m = UiModule::Current()) {
    if (const TextMetrics* t = m->textMetrics()) return *t;
  }
  return estimate;
}

void TextMetrics::SetCurrent(std::shared_ptr<const TextMetrics> metrics) {
  UiModule::Get().SetTextMetrics(std::move(metrics));
}

}  // namespace engine
