#pragma once

// The atom labels of one drawing binned on a grid of cells about one label
// in size, so that the labels near a place are found without looking at
// every atom: large structures draw in time linear in their size.

#include <QRectF>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Graphics {

class LabelGrid
{
public:
    // Bins the non-empty rectangles of labels (indexed by atom).
    explicit LabelGrid(const std::vector<QRectF>& labels);

    // Adds the place a label moved to; its old place stays a candidate.
    void add(unsigned atom, const QRectF& rect);
    // The atoms, in ascending order, whose label was binned in a cell that
    // r touches: every label that meets r, and maybe some that do not.
    void near(const QRectF& r, std::vector<unsigned>& atoms) const;

private:
    long long key(long long cx, long long cy) const { return cx * 2654435761LL + cy; }
    long long cellOf(double v) const;

    double mCell = 1.0;
    std::size_t mLabels = 0;
    std::unordered_map<long long, std::vector<unsigned>> mCells;
    mutable std::vector<unsigned> mSeen;
    mutable unsigned mStamp = 0;
};

} // namespace Graphics
