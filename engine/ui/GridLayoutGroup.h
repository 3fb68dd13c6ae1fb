#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled along one axis from a chosen corner. Without a
// constraint the grid takes as many columns (or rows) as fit.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup&) = default;

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner value);
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis value);
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 value);
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 value);
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint value);
  // At least 1.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int value);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
