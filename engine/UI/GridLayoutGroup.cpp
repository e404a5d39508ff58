/*
 * Lays children out in equal cells by turning each child's index into a column and a row, and
 * reports preferred sizes from the same counting rules. GridSize decides the counts for both
 * Arrange and the preferred height. The preferred height of a flexible grid depends on the rect's
 * current width, so the width has to be settled before the height is asked. The preferred width
 * does not read the rect and works from the child count alone.
 */
#include "engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Engine {
namespace {
// Rounds up for a non-negative a: 7 children in lines of 3 give (7 + 3 - 1) / 3 = 3 lines. A
// divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

glm::ivec2 GridLayoutGroup::GridSize(int n, glm::vec2 inner) const {
    int count = std::max(1, _constraintCount);
    if (_constraint == Constraint::FixedColumnCount) return {count, std::max(1, CeilDiv(n, count))};
    if (_constraint == Constraint::FixedRowCount) return {std::max(1, CeilDiv(n, count)), count};
    glm::vec2 step = _cellSize + _spacing;
    // A line of k cells has only k - 1 gaps, so one spacing is added before dividing: an inner
    // width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float
    // rounding from losing a cell that fits exactly, and a step of zero or less falls back to one.
    int cols = step.x > 0 ? std::max(1, static_cast<int>(std::floor((inner.x + _spacing.x + 0.001f) / step.x))) : 1;
    int rows = step.y > 0 ? std::max(1, static_cast<int>(std::floor((inner.y + _spacing.y + 0.001f) / step.y))) : 1;
    if (_startAxis == StartAxis::Horizontal) return {cols, std::max(1, CeilDiv(n, cols))};
    return {std::max(1, CeilDiv(n, rows)), rows};
}

void GridLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r("cellSize", _cellSize)("spacing", _spacing)("startCorner", _startCorner)("startAxis", _startAxis);
    r("constraint", _constraint)("constraintCount", _constraintCount);
}

void GridLayoutGroup::Arrange(const RectTransform::Rect& own) {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    glm::vec2 padStart(_padding.left, _padding.top);
    glm::vec2 inner = own.Size() - glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    glm::ivec2 grid = GridSize(n, inner);
    // A partly filled first line is aligned as the cells it really has.
    glm::ivec2 actual;
    // With 8 children and room for 10 columns, the block counts as 8 columns and 1 row, so
    // alignment centres what is visible, not the empty cells.
    if (_startAxis == StartAxis::Horizontal) {
        actual.x = std::clamp(grid.x, 1, n);
        actual.y = std::clamp(grid.y, 1, CeilDiv(n, grid.x));
    } else {
        actual.y = std::clamp(grid.y, 1, n);
        actual.x = std::clamp(grid.x, 1, CeilDiv(n, grid.y));
    }
    glm::vec2 block = glm::vec2(actual) * _cellSize + glm::vec2(actual - 1) * _spacing;
    // The spare space is shared out by the alignment: 100 spare at a fraction of 0.5 starts the
    // block 50 in. A block larger than the inner rect makes this negative.
    glm::vec2 start = (inner - block) * AnchorFractionFromTopLeft(_childAlignment);
    bool right = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    bool lower = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (_startAxis == StartAxis::Horizontal) {
            // Along a horizontal axis with 3 columns, child 7 lands in column 1 of row 2.
            x = i % grid.x;
            y = i / grid.x;
        } else {
            y = i % grid.y;
            x = i / grid.y;
        }
        // Mirrors within the occupied cells, not the whole grid, so the block stays where the
        // alignment put it: of 3 columns, 0 becomes 2.
        if (right) x = actual.x - 1 - x;
        if (lower) y = actual.y - 1 - y;
        glm::vec2 offset(static_cast<float>(x) * (_cellSize.x + _spacing.x), static_cast<float>(y) * (_cellSize.y + _spacing.y));
        Place(*children[i], padStart + start + offset, _cellSize);
    }
}

// A flexible grid aims for a square here: 10 children give ceil(sqrt(10)) = 4 columns. With no
// children it still asks for one cell.
float GridLayoutGroup::GetPreferredWidth() {
    int n = static_cast<int>(LayoutChildren().size());
    int cols;
    if (_constraint == Constraint::FixedColumnCount) cols = std::max(1, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount) cols = std::max(1, CeilDiv(n, std::max(1, _constraintCount)));
    else cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    return _padding.left + _padding.right + cols * _cellSize.x + (cols - 1) * _spacing.x;
}

float GridLayoutGroup::GetPreferredHeight() {
    int n = static_cast<int>(LayoutChildren().size());
    glm::vec2 inner = GetComponent<RectTransform>()->GetRect().Size() -
                      glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    glm::ivec2 grid = GridSize(n, inner);
    // A fixed row count is reported in full even if the children do not fill it. Otherwise the
    // rows follow from the columns: 10 children in 4 columns need 3.
    int rows = _constraint == Constraint::FixedRowCount ? grid.y : std::max(1, CeilDiv(n, grid.x));
    return _padding.top + _padding.bottom + rows * _cellSize.y + (rows - 1) * _spacing.y;
}
}  // namespace Engine
