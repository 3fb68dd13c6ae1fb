/*
 * Scales a row down evenly, each frame, once its scaled width passes the limit.
 */
#include "content/home/FitToWidth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content {

void FitToWidth::LateUpdate() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return;
  float width = rect->rect().width * scale;
  // A 1000 unit row at scale 0.6 measures 600; with a limit of 500 it gets 0.5.
  float fitted = width > maxWidth && width > 0.0f ? scale * maxWidth / width : scale;
  rect->SetLocalScale({fitted, fitted, 1.0f});
}

}  // namespace content
