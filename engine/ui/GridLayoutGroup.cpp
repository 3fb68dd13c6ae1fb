/*
 * Places children in rows and columns of equal cells and tells layout how much room they need. The
 * width wish comes first, from the column count; the height wish then depends on how many columns
 * the actual width holds. Of the two placing passes the horizontal one only sets anchors and
 * sizes, and the vertical one places the children on both axes. The setters mark the layout dirty,
 * some of them only when the value changes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void GridLayoutGroup::SetStartCorner(Corner v) {
  if (startCorner_ == v) return;
  startCorner_ = v;
  SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis v) {
  if (startAxis_ == v) return;
  startAxis_ = v;
  SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 v) {
  cellSize_ = v;
  SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 v) {
  spacing_ = v;
  SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint v) {
  if (constraint_ == v) return;
  constraint_ = v;
  SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int v) {
  v = std::max(1, v);
  if (constraintCount_ == v) return;
  constraintCount_ = v;
  SetDirty();
}

namespace {
// Rounds up: 7 children in rows of 3 need 3 rows. A divisor of 0 or less gives 0.
int CeilDiv(int n, int d) { return d <= 0 ? 0 : (n + d - 1) / d; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, constraintCount_);
  } else {
    minColumns = 1;
    // A flexible grid prefers to be nearly square: 10 children ask for 4 columns, with one as the
    // minimum.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  float pad = static_cast<float>(padding().horizontal());
  // Each column counts one gap and the extra gap is taken off: 3 columns of 100 with gaps of 10
  // and padding 20 give 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(rectChildren().size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // The row count follows from the current width, so the horizontal pass must have set the
    // rectangle before this runs.
    float width = rectTransform()->rect().width;
    // One gap is added because the last column needs none: a width of 320 without padding holds 3
    // cells of 100 with gaps of 10. The 0.001 keeps a rounding error from losing a column that
    // just fits.
    int cellCountX = std::max(
        1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
    minRows = CeilDiv(n, cellCountX);
  }
  float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) -
                spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int n = static_cast<int>(rectChildren().size());
  if (axis == 0) {
    // Sizes first; places once both axes are known.
    for (RectTransform* child : rectChildren()) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  Vector2 size = rectTransform()->rect().size();
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
  } else {
    auto fit = [](float space, float pad, float cell, float gap) {
      if (cell + gap <= 0.0f) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    cellCountX = fit(size.x, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    cellCountY = fit(size.y, static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
  }
  // The corner's value packs two flips: odd means right, 2 and above means lower, so LowerRight
  // (3) gives 1 and 1.
  int cornerX = static_cast<int>(startCorner_) % 2;
  int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellCountX;
    // Counts only the cells in use, so that the block is aligned by its real size: 2 children with
    // room for 5 columns give 2.
    actualX = std::clamp(cellCountX, 1, std::max(1, n));
    actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(n, perMainAxis)));
  } else {
    perMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, std::max(1, n));
    actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(n, perMainAxis)));
  }
  Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                   static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors the cell inside the used block: with 3 columns, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(rectChildren()[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x,
                      1.0f);
    SetChildAlongAxis(rectChildren()[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y,
                      1.0f);
  }
}

}  // namespace engine
