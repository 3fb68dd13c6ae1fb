/*
 * Records quads and text runs in separate arrays, plus one command for each that keeps the drawing
 * order and copies the clip and canvas order in force when it was added.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::Clear() {
  commands_.clear();
  quads_.clear();
  texts_.clear();
  clipped_ = false;
  canvasOrder_ = 0;
}

void UiDrawList::AddQuad(Quad quad) {
  commands_.push_back({Kind::Quad, static_cast<int>(quads_.size()), clipped_, clip_, canvasOrder_});
  quads_.push_back(std::move(quad));
}

void UiDrawList::AddText(TextRun run) {
  commands_.push_back({Kind::Text, static_cast<int>(texts_.size()), clipped_, clip_, canvasOrder_});
  texts_.push_back(std::move(run));
}

void UiDrawList::SetClip(bool clipped, Rect clip) {
  clipped_ = clipped;
  clip_ = clip;
}

}  // namespace engine
