#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Which structures contain which subgraphs: rows × columns entries of 0 or
// 1, one bit each, so that a file at the subgraph bound against many
// structures takes a bit per pair. Each row starts on a word of its own, so
// that threads may write different rows at once.
class HitMatrix
{
public:
    HitMatrix() = default;
    HitMatrix(unsigned rows, unsigned columns) { resize(rows, columns); }

    // Entries inside both the old and the new dimensions keep their values;
    // new entries are 0.
    void resize(unsigned rows, unsigned columns);

    unsigned nRows() const { return mRows; }
    unsigned nColumns() const { return mColumns; }

    // 1 when structure row r contains subgraph column c, else 0; 0 outside
    // the matrix.
    int at(unsigned r, unsigned c) const
    {
        return r < mRows && c < mColumns ? int((mWords[word(r, c)] >> (c % WordBits)) & 1u) : 0;
    }
    // Sets an entry inside the matrix (any value but 0 sets it to 1).
    void set(unsigned r, unsigned c, int value)
    {
        Word& w = mWords[word(r, c)];
        const Word bit = Word(1) << (c % WordBits);
        w = value ? (w | bit) : (w & ~bit);
    }
    // Every entry, row after row (for comparisons and tests).
    std::vector<int> entries() const;

    bool operator==(const HitMatrix& other) const;
    bool operator!=(const HitMatrix& other) const { return !(*this == other); }

private:
    using Word = std::uint64_t;
    static constexpr unsigned WordBits = 64;
    static std::size_t wordsPerRow(unsigned columns) { return (columns + WordBits - 1) / WordBits; }
    std::size_t word(unsigned r, unsigned c) const { return r * mStride + c / WordBits; }

    unsigned mRows = 0;
    unsigned mColumns = 0;
    std::size_t mStride = 0;
    std::vector<Word> mWords;
};
