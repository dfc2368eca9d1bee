#include "game/engine/MosaicAverage.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "game/engine/ByteMean.h"

namespace {

// Four pixels side by side in one 16-byte vector: an SSE2 register in
// every build of the game, plain words where a target has none.
using tLanes = uint32_t __attribute__((vector_size(16)));
constexpr int32_t kLanes = 4;
constexpr int32_t kPixelBytes = 4;
constexpr uint32_t kFourthByte = 0xFF000000u;
constexpr uint32_t kRgb = 0xFFFFFFu;

tLanes Lanes(uint32_t v)
{
    return tLanes{v, v, v, v};
}
tLanes LoadLanes(const uint8_t* p)
{
    tLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void StoreLanes(uint8_t* p, const tLanes& v)
{
    std::memcpy(p, &v, sizeof v);
}
tLanes LoadLanes(const uint32_t* p)
{
    return LoadLanes(reinterpret_cast<const uint8_t*>(p));
}
void StoreLanes(uint32_t* p, const tLanes& v)
{
    StoreLanes(reinterpret_cast<uint8_t*>(p), v);
}
uint32_t Load(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void Store(uint8_t* p, uint32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

// Red and blue are summed side by side in one word (blue in the low half),
// green alone a byte up: down at most this many rows neither half of a
// column's word overflows (256 * 255 < 2^16).
constexpr int32_t kPackedRows = 256;
// Blocks of up to this many pixels add their columns' words whole.
constexpr int32_t kPackedPixels = 256;

// Pixels [Start, Start + Count) of a buffer row.
struct sRun {
    int32_t Start = 0;
    int32_t Count = 0;
};

// A run of buffer pixels from a span of picture columns read from offset.
sRun RunOf(const sSpan& span, int32_t offset)
{
    return {offset + span.Lo, std::max(0, span.Hi - span.Lo)};
}

// The channel sums of a block and the number of its pixels counted.
struct sBlockSums {
    uint64_t R = 0, G = 0, B = 0;
    uint64_t Count = 0;
};

// A row of blocks by block column (the pixels they read and cover in each
// buffer row, their sums), and per buffer column: the sums of the source
// columns so far, and what the destination's pixels become (Keep masks the
// bits a pixel keeps, Colour is or-ed in).
struct sBlockRow {
    std::vector<sRun> SrcCols, DestCols;
    std::vector<sBlockSums> Sums;
    std::vector<uint32_t> RedBlue, Green, Counted;
    std::vector<uint32_t> Keep, Colour;
    cByteMean Mean;
};

// Adds count pixels of a source row to the column sums from column 0.
template <bool bKeyed>
void AddRow(sBlockRow& row, const uint8_t* in, int32_t count, uint32_t key)
{
    uint32_t* rb = row.RedBlue.data();
    uint32_t* g = row.Green.data();
    uint32_t* n = row.Counted.data();
    const tLanes keyLanes = Lanes(key);
    int32_t c = 0;
    for (; c + kLanes <= count; c += kLanes, in += kLanes * kPixelBytes) {
        tLanes p = LoadLanes(in);
        if constexpr (bKeyed) {
            const tLanes taken = ~__builtin_convertvector(p == keyLanes, tLanes);
            p &= taken;
            StoreLanes(n + c, LoadLanes(n + c) - taken);
        }
        StoreLanes(rb + c, LoadLanes(rb + c) + (p & 0xFF00FFu));
        StoreLanes(g + c, LoadLanes(g + c) + (p & 0xFF00u));
    }
    for (; c < count; ++c, in += kPixelBytes) {
        const uint32_t p = Load(in);
        if (bKeyed && p == key) {
            continue;
        }
        rb[c] += p & 0xFF00FFu;
        g[c] += p & 0xFF00u;
        n[c] += bKeyed ? 1 : 0;
    }
}

// Adds the column sums of rows rows to the sums of the blocks [first, last),
// whose columns start at base.
template <bool bKeyed>
void AddColumns(sBlockRow& row, int32_t base, int32_t rows, int32_t first, int32_t last)
{
    for (int32_t k = first; k < last; ++k) {
        const sRun& cols = row.SrcCols[k];
        const uint32_t* rb = row.RedBlue.data() + (cols.Start - base);
        const uint32_t* g = row.Green.data() + (cols.Start - base);
        const uint32_t* n = row.Counted.data() + (cols.Start - base);
        sBlockSums& s = row.Sums[k];
        if (static_cast<int64_t>(cols.Count) * rows <= kPackedPixels) {
            uint32_t redBlue = 0, green = 0;
            for (int32_t c = 0; c < cols.Count; ++c) {
                redBlue += rb[c];
                green += g[c];
            }
            s.R += redBlue >> 16, s.G += green >> 8, s.B += redBlue & 0xFFFFu;
        } else {
            for (int32_t c = 0; c < cols.Count; ++c) {
                s.R += rb[c] >> 16, s.G += g[c] >> 8, s.B += rb[c] & 0xFFFFu;
            }
        }
        if constexpr (bKeyed) {
            for (int32_t c = 0; c < cols.Count; ++c) {
                s.Count += n[c];
            }
        } else {
            s.Count += static_cast<uint64_t>(cols.Count) * rows;
        }
    }
}

// The sums of the blocks [first, last) over their source rows, down the
// columns in runs of rows whose sums stay packed.
template <bool bKeyed>
void SumBlocks(const sMosaicJob& j, sBlockRow& row, const sSpan& srcRows, int32_t first, int32_t last)
{
    std::fill(row.Sums.begin() + first, row.Sums.begin() + last, sBlockSums());
    const int32_t base = row.SrcCols[first].Start;
    const int32_t width = row.SrcCols[last - 1].Start + row.SrcCols[last - 1].Count - base;
    for (int32_t top = srcRows.Lo; top < srcRows.Hi; top += kPackedRows) {
        const int32_t rows = std::min(kPackedRows, srcRows.Hi - top);
        std::fill_n(row.RedBlue.begin(), width, 0u);
        std::fill_n(row.Green.begin(), width, 0u);
        if constexpr (bKeyed) {
            std::fill_n(row.Counted.begin(), width, 0u);
        }
        for (int32_t i = top; i < top + rows; ++i) {
            AddRow<bKeyed>(row, PixelAt(j.Src, base, j.Sy + i), width, j.Transparent);
        }
        AddColumns<bKeyed>(row, base, rows, first, last);
    }
}

// What the destination columns of the blocks [first, last) become: each
// block's average, or the pixels as they are.
template <bool bKeyed>
void ColourBlocks(const sMosaicJob& j, sBlockRow& row, int32_t first, int32_t last)
{
    const int32_t base = row.DestCols[first].Start;
    for (int32_t k = first; k < last; ++k) {
        const sBlockSums& s = row.Sums[k];
        uint32_t keep = 0xFFFFFFFFu, colour = 0;
        if (s.Count != 0) {
            row.Mean.SetCount(static_cast<uint32_t>(std::min<uint64_t>(s.Count, UINT32_MAX)));
            const uint32_t rgb = row.Mean.Of(s.R) << 16 | row.Mean.Of(s.G) << 8 | row.Mean.Of(s.B);
            if (!(bKeyed && rgb == (j.Transparent & kRgb))) {
                keep = kFourthByte, colour = rgb;
            }
        }
        const sRun& cols = row.DestCols[k];
        uint32_t* keeps = row.Keep.data() + (cols.Start - base);
        uint32_t* colours = row.Colour.data() + (cols.Start - base);
        // Word by word: a block is a few words wide, fewer than a general
        // fill pays for.
        for (int32_t c = 0; c < cols.Count; ++c) {
            keeps[c] = keep, colours[c] = colour;
        }
    }
}

// The destination rows of the blocks [first, last) drawn.
void PaintBlocks(const sMosaicJob& j, const sBlockRow& row, const sSpan& destRows, int32_t first, int32_t last)
{
    const int32_t base = row.DestCols[first].Start;
    const int32_t width = row.DestCols[last - 1].Start + row.DestCols[last - 1].Count - base;
    const uint32_t* keep = row.Keep.data();
    const uint32_t* colour = row.Colour.data();
    for (int32_t i = destRows.Lo; i < destRows.Hi; ++i) {
        uint8_t* out = PixelAt(j.Dest, base, j.Y + i);
        int32_t c = 0;
        for (; c + kLanes <= width; c += kLanes, out += kLanes * kPixelBytes) {
            StoreLanes(out, (LoadLanes(out) & LoadLanes(keep + c)) | LoadLanes(colour + c));
        }
        for (; c < width; ++c, out += kPixelBytes) {
            Store(out, (Load(out) & keep[c]) | colour[c]);
        }
    }
}

// The bytes a buffer's pixels span.
uintptr_t BufferEnd(const sPixelBuffer& b)
{
    const int64_t pixels = b.Height > 0 && b.Width > 0 ? static_cast<int64_t>(b.Height - 1) * b.Pitch + b.Width : 0;
    return reinterpret_cast<uintptr_t>(b.pBits) + static_cast<uintptr_t>(pixels * b.BytesPerPixel);
}

// A whole row of blocks may be read before any of it is written when no
// block reads what another block of the row writes: the buffers are apart,
// or each block reads exactly the pixels it covers.
bool ReadsRowsWhole(const sMosaicJob& j)
{
    const uintptr_t src = reinterpret_cast<uintptr_t>(j.Src.pBits);
    const uintptr_t dest = reinterpret_cast<uintptr_t>(j.Dest.pBits);
    if (BufferEnd(j.Src) <= dest || BufferEnd(j.Dest) <= src) {
        return true;
    }
    return src == dest && j.Src.Pitch == j.Dest.Pitch && j.Sx == j.X && j.Sy == j.Y;
}

// The blocks [Lo, Hi) of n pixels along one axis of a picture of size
// size that hold pixels of a buffer of size limit read from offset.
sSpan BlocksWithin(int32_t size, int32_t n, int32_t offset, int32_t limit)
{
    const int64_t lo = std::max<int64_t>(0, -static_cast<int64_t>(offset));
    const int64_t hi = std::min<int64_t>(size, static_cast<int64_t>(limit) - offset);
    if (hi <= lo) {
        return {};
    }
    return {static_cast<int32_t>(lo / n), static_cast<int32_t>((hi - 1) / n + 1)};
}

// The blocks along one axis that both read and cover pixels; the others
// are left as they are.
sSpan BlocksInside(int32_t size, int32_t n, int32_t at, int32_t limit, int32_t from, int32_t srcLimit)
{
    const sSpan a = BlocksWithin(size, n, at, limit), b = BlocksWithin(size, n, from, srcLimit);
    return {std::max(a.Lo, b.Lo), std::max(std::max(a.Lo, b.Lo), std::min(a.Hi, b.Hi))};
}

// The row of blocks for the block columns across, with room for the
// columns they span in each buffer.
void MakeBlockRow(const sMosaicJob& j, const sSpan& across, sBlockRow& row)
{
    const int32_t blocks = across.Hi - across.Lo;
    row.SrcCols.resize(blocks);
    row.DestCols.resize(blocks);
    row.Sums.resize(blocks);
    for (int32_t k = 0; k < blocks; ++k) {
        const int32_t b = (across.Lo + k) * j.N;
        row.SrcCols[k] = RunOf(BlockSpan(b, j.N, j.W, j.Sx, j.Src.Width), j.Sx);
        row.DestCols[k] = RunOf(BlockSpan(b, j.N, j.W, j.X, j.Dest.Width), j.X);
    }
    const sRun& srcEnd = row.SrcCols.back();
    const sRun& destEnd = row.DestCols.back();
    const size_t srcWidth = static_cast<size_t>(srcEnd.Start + srcEnd.Count - row.SrcCols.front().Start);
    const size_t destWidth = static_cast<size_t>(destEnd.Start + destEnd.Count - row.DestCols.front().Start);
    row.RedBlue.resize(srcWidth);
    row.Green.resize(srcWidth);
    row.Counted.resize(srcWidth);
    row.Keep.resize(destWidth);
    row.Colour.resize(destWidth);
}

template <bool bKeyed>
void MosaicRows(const sMosaicJob& j)
{
    const sSpan across = BlocksInside(j.W, j.N, j.X, j.Dest.Width, j.Sx, j.Src.Width);
    const sSpan down = BlocksInside(j.H, j.N, j.Y, j.Dest.Height, j.Sy, j.Src.Height);
    const int32_t blocks = across.Hi - across.Lo;
    if (blocks <= 0 || down.Hi <= down.Lo) {
        return;
    }
    sBlockRow row;
    MakeBlockRow(j, across, row);
    const int32_t group = ReadsRowsWhole(j) ? blocks : 1;
    for (int32_t br = down.Lo; br < down.Hi; ++br) {
        const sSpan srcRows = BlockSpan(br * j.N, j.N, j.H, j.Sy, j.Src.Height);
        const sSpan destRows = BlockSpan(br * j.N, j.N, j.H, j.Y, j.Dest.Height);
        for (int32_t first = 0; first < blocks; first += group) {
            const int32_t last = std::min(first + group, blocks);
            SumBlocks<bKeyed>(j, row, srcRows, first, last);
            ColourBlocks<bKeyed>(j, row, first, last);
            PaintBlocks(j, row, destRows, first, last);
        }
    }
}

// Blocks of one pixel are their own averages: the picture is copied in the
// blocks' order over the destination's fourth byte, keyed pixels left out.
template <bool bKeyed>
void CopyPixels(const sMosaicJob& j)
{
    const int32_t left = std::max({0, -j.Sx, -j.X}), right = std::min({j.W, j.Src.Width - j.Sx, j.Dest.Width - j.X});
    const int32_t top = std::max({0, -j.Sy, -j.Y}), bottom = std::min({j.H, j.Src.Height - j.Sy, j.Dest.Height - j.Y});
    const uint32_t key = j.Transparent, keyRgb = key & kRgb;
    for (int32_t row = top; row < bottom; ++row) {
        const uint8_t* in = PixelAt(j.Src, j.Sx + left, j.Sy + row);
        uint8_t* out = PixelAt(j.Dest, j.X + left, j.Y + row);
        for (int32_t c = left; c < right; ++c, in += kPixelBytes, out += kPixelBytes) {
            const uint32_t p = Load(in);
            const uint32_t rgb = p & kRgb;
            if (bKeyed && (p == key || rgb == keyRgb)) {
                continue;
            }
            Store(out, (Load(out) & kFourthByte) | rgb);
        }
    }
}

}  // namespace

void MosaicAverages32(const sMosaicJob& job)
{
    if (job.W <= 0 || job.H <= 0 || job.N <= 0) {
        return;
    }
    if (job.N == 1) {
        job.bKeyed ? CopyPixels<true>(job) : CopyPixels<false>(job);
    } else {
        job.bKeyed ? MosaicRows<true>(job) : MosaicRows<false>(job);
    }
}
