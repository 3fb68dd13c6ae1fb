/*
 * Turns canvases into a list of draw commands and plays that list through a painter. Build picks
 * the sorting roots seen by one camera, or the overlays when given none, and BuildRoot has each
 * visible graphic add its commands under the right clip. Submit then paints the commands in list
 * order. The list and the clip buffers are members reused by each render, so their contents last
 * only until the next one.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Painter2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't meet give zero size, not a negative one: 0 to 10 and 20 to 30 give width
  // 0 at 20.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

void CanvasDrawer::Build(UiDrawList& list, const Camera* camera) {
  list.Clear();
  const auto& roots = module_.SortingRoots();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    Canvas* root = roots[i];
    bool overlay = root->drawsAsOverlay();
    if (camera ? (overlay || root->eventCamera() != camera) : !overlay) continue;
    // The index counts skipped roots too, so it agrees with Canvas::renderOrder().
    BuildRoot(list, *root, static_cast<int>(i));
  }
}

void CanvasDrawer::BuildRoot(UiDrawList& list, Canvas& root, int order) {
  const auto& elements = root.elements();
  const auto& clips = root.clips();
  list.SetCanvasOrder(order);
  // Clip indices belong to one root, so the cached rectangles are reset for each.
  clipRects_.assign(clips.size(), Rect());
  clipDone_.assign(clips.size(), false);
  const Camera* camera = root.drawsAsOverlay() ? nullptr : root.eventCamera();
  // A clip's screen rectangle, cut by the clips it sits in.
  auto clipRect = [&](int index, auto& self) -> Rect {
    // Elements often share a clip, so each is worked out once per root. The lambda gets itself as
    // an argument in order to recurse to the parent clip.
    if (clipDone_[index]) return clipRects_[index];
    const Canvas::Clip& c = clips[index];
    Rect local = c.rectMask ? c.rectMask->canvasRect() : c.rect->rect();
    const Matrix4x4& m = c.rect->localToWorldMatrix();
    // Starts inside out so the first corner sets both bounds. The result is the upright box around
    // the corners: a unit square turned 45 degrees clips to a box about 1.41 wide.
    Vector2 mn{Mathf::Infinity, Mathf::Infinity}, mx{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (Vector3 corner : {Vector3(local.xMin(), local.yMin(), 0), Vector3(local.xMin(), local.yMax(), 0),
                           Vector3(local.xMax(), local.yMax(), 0), Vector3(local.xMax(), local.yMin(), 0)}) {
      Vector3 w = m.MultiplyPoint3x4(corner);
      Vector2 s = camera ? root.WorldToScreenPoint(w) : Vector2(w.x, w.y);
      mn = Vector2::Min(mn, s);
      mx = Vector2::Max(mx, s);
    }
    Rect r = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
    if (c.parent >= 0) r = Intersect(r, self(c.parent, self));
    clipRects_[index] = r;
    clipDone_[index] = true;
    return r;
  };
  Graphic::DrawContext context;
  for (const Canvas::Element& e : elements) {
    Graphic* g = e.graphic;
    const RectTransform* rt = g->rectTransform();
    // Hides only the mask's own graphic; its clip still applies to the elements below it.
    if (Mask* m = rt->maskComponent(); m && m->MaskEnabled() && !m->showMaskGraphic()) continue;
    float alpha = CanvasGroup::InheritedAlpha(rt);
    if (alpha <= 0.0f) continue;
    if (e.clip >= 0) {
      Rect clip = clipRect(e.clip, clipRect);
      if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
      list.SetClip(true, clip);
    } else {
      list.SetClip(false, Rect());
    }
    context.localToWorld = rt->localToWorldMatrix();
    context.canvas = e.canvas;
    context.worldIsScreen = camera == nullptr;
    context.alpha = alpha;
    g->PopulateDraw(list, context);
  }
  // Keeps the last element's clip from carrying over to whatever is added next.
  list.SetClip(false, Rect());
}

void CanvasDrawer::Submit(const UiDrawList& list, Painter2D& painter) {
  // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must go round the
  // quad in order.
  const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
  for (const UiDrawList::Command& c : list.commands()) {
    // Pushed and popped around each command, so clips never nest in the painter; nesting was
    // already settled by intersection in BuildRoot.
    if (c.clipped) painter.PushClipRect(c.clip);
    if (c.kind == UiDrawList::Kind::Quad) {
      const UiDrawList::Quad& q = list.quads()[static_cast<std::size_t>(c.index)];
      Color32 color(q.color);
      Vertex2D v[4];
      for (int k = 0; k < 4; ++k) v[k] = {q.corners[k], q.uvs[k], color};
      painter.DrawTriangles(v, 4, indices, 6, q.texture.get());
    } else {
      const UiDrawList::TextRun& t = list.texts()[static_cast<std::size_t>(c.index)];
      TextStyle style;
      style.size = t.pixelSize;
      style.color = t.color;
      style.bold = t.bold;
      style.italic = t.italic;
      painter.DrawText(t.text, t.origin, style);
    }
    if (c.clipped) painter.PopClipRect();
  }
}

void CanvasDrawer::RenderForCamera(Camera& camera, Painter2D& painter) {
  Build(list_, &camera);
  Submit(list_, painter);
}

void CanvasDrawer::RenderOverlay(Painter2D& painter) {
  Build(list_, nullptr);
  Submit(list_, painter);
}

}  // namespace engine
