/*
 * Bins atom label rectangles on a hash grid: the constructor sizes cells to the largest label and
 * bins every non-empty one, add bins a moved label without removing its old entries, and near
 * gathers each candidate atom once from the cells a rectangle touches.
 */
#include "LabelGrid.h"

#include <algorithm>
#include <cmath>

namespace Graphics {

// mSeen starts with one slot per label, so near can stamp any binned atom.
LabelGrid::LabelGrid(const std::vector<QRectF>& labels) : mSeen(labels.size(), 0)
{
    // Cells as large as the largest label, so that a label lies in at most
    // four of them.
    for (const QRectF& r : labels)
        if (!r.isEmpty())
            mCell = std::max(mCell, std::max(r.width(), r.height()));
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!labels[i].isEmpty())
            add(unsigned(i), labels[i]);
}

long long LabelGrid::cellOf(double v) const
{
    // mCell stays 1.0 when every label is empty; with cells 10 wide, v = -3 gives floor(-0.3) =
    // -1.
    const double c = std::floor(v / mCell);
    // Far-off coordinates share the outermost cells.
    return static_cast<long long>(std::max(-1e9, std::min(1e9, c)));
}

void LabelGrid::add(unsigned atom, const QRectF& rect)
{
    if (rect.isEmpty())
        return;
    // The stamp array grows with atoms added after construction.
    if (atom >= mSeen.size())
        mSeen.resize(atom + 1, 0);
    ++mLabels;
    const long long x1 = cellOf(rect.right()), y1 = cellOf(rect.bottom());
    for (long long cx = cellOf(rect.left()); cx <= x1; ++cx)
        for (long long cy = cellOf(rect.top()); cy <= y1; ++cy)
            mCells[key(cx, cy)].push_back(atom);
}

void LabelGrid::near(const QRectF& r, std::vector<unsigned>& atoms) const
{
    atoms.clear();
    if (mLabels == 0)
        return;
    // Atoms taken in this call carry the current stamp, so nothing needs clearing between calls;
    // when the counter wraps to 0 every mark is cleared, since an old mark could equal a new
    // stamp.
    if (++mStamp == 0) {
        std::fill(mSeen.begin(), mSeen.end(), 0);
        mStamp = 1;
    }
    auto take = [&](const std::vector<unsigned>& cell) {
        for (unsigned a : cell)
            if (mSeen[a] != mStamp) {
                mSeen[a] = mStamp;
                atoms.push_back(a);
            }
    };
    // Normalizing lets a rectangle of negative width or height still give x0 <= x1 and y0 <= y1.
    const QRectF n = r.normalized();
    const long long x0 = cellOf(n.left()), x1 = cellOf(n.right());
    const long long y0 = cellOf(n.top()), y1 = cellOf(n.bottom());
    // A place wider than the cells hold labels: every binned label is
    // looked at once.
    if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > double(mCells.size())) {
        for (const auto& cell : mCells)
            take(cell.second);
    } else {
        for (long long cx = x0; cx <= x1; ++cx)
            for (long long cy = y0; cy <= y1; ++cy) {
                auto it = mCells.find(key(cx, cy));
                if (it != mCells.end())
                    take(it->second);
            }
    }
    // The hash map hands out cells in no set order, so the result is sorted.
    std::sort(atoms.begin(), atoms.end());
}

} // namespace Graphics
