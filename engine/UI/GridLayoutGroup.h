#pragma once

#include "engine/UI/LayoutGroup.h"

namespace Engine {

// Children in a grid of equal cells, filled from a start corner along a start axis; the column (or row)
// count follows the width (height) unless fixed.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 GetCellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 GetSpacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    void SetStartAxis(StartAxis axis) { _startAxis = axis; }
    void SetConstraint(Constraint constraint, int count = 2) { _constraint = constraint; _constraintCount = count; }

    void Arrange(const RectTransform::Rect& own) override;
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "GridLayoutGroup"; }

private:
    // Columns and rows for n children in a rect of the given inner size.
    glm::ivec2 GridSize(int n, glm::vec2 inner) const;

    glm::vec2 _cellSize{100, 100};
    glm::vec2 _spacing{0, 0};
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};
}  // namespace Engine
