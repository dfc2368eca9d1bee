#include "game/engine/MosaicAverage.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "game/engine/ByteMean.h"

namespace {

// Four pixels side by side; every compiler of the project lowers the
// operations to the widest registers the target has.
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
uint32_t SumLanes(const tLanes& v)
{
    return v[0] + v[1] + v[2] + v[3];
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

// The channel sums of a block and the number of its pixels counted.
struct sBlockSums {
    uint64_t R = 0, G = 0, B = 0;
    uint32_t Count = 0;
};

// Red and blue are summed side by side in one word (blue in the low half),
// green alone a byte up; over at most this many pixels neither half of the
// word overflows (256 * 255 < 2^16).
constexpr int32_t kRunLimit = 256;

// Adds a row of count pixels to a block's sums, leaving out pixels equal to
// key when bKeyed.
template <bool bKeyed>
void AddRun(sBlockSums& s, const uint8_t* in, int32_t count, uint32_t key)
{
    const tLanes keyLanes = Lanes(key);
    while (count > 0) {
        const int32_t run = std::min(count, kRunLimit);
        tLanes rbLanes = {}, gLanes = {}, skipLanes = {};
        int32_t c = 0;
        for (; c + kLanes <= run; c += kLanes, in += kLanes * kPixelBytes) {
            tLanes p = LoadLanes(in);
            if constexpr (bKeyed) {
                const tLanes skip = __builtin_convertvector(p == keyLanes, tLanes);
                p &= ~skip;
                skipLanes -= skip;
            }
            rbLanes += p & 0xFF00FFu;
            gLanes += p & 0xFF00u;
        }
        uint32_t rb = SumLanes(rbLanes), g = SumLanes(gLanes), skipped = SumLanes(skipLanes);
        for (; c < run; ++c, in += kPixelBytes) {
            const uint32_t p = Load(in);
            if (bKeyed && p == key) {
                ++skipped;
                continue;
            }
            rb += p & 0xFF00FFu;
            g += p & 0xFF00u;
        }
        s.R += rb >> 16;
        s.G += g >> 8;
        s.B += rb & 0xFFFFu;
        s.Count += static_cast<uint32_t>(run) - skipped;
        count -= run;
    }
}

// A run of count pixels set to the colour rgb over their fourth byte.
void FillRun(uint8_t* out, int32_t count, uint32_t rgb)
{
    const tLanes colour = Lanes(rgb), fourth = Lanes(kFourthByte);
    int32_t c = 0;
    for (; c + kLanes <= count; c += kLanes, out += kLanes * kPixelBytes) {
        StoreLanes(out, (LoadLanes(out) & fourth) | colour);
    }
    for (; c < count; ++c, out += kPixelBytes) {
        Store(out, (Load(out) & kFourthByte) | rgb);
    }
}

// Marks a block left untouched (colours have no fourth byte).
constexpr uint32_t kNoColour = 0xFFFFFFFFu;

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

// The blocks of a row of blocks by block column: the pixels they read and
// cover in each buffer row, their sums and colours.
struct sBlockRow {
    std::vector<sRun> SrcCols, DestCols;
    std::vector<sBlockSums> Sums;
    std::vector<uint32_t> Colours;
    cByteMean Mean;
};

template <bool bKeyed>
void SumBlocks(const sMosaicJob& j, sBlockRow& row, const sSpan& srcRows, int32_t first, int32_t last)
{
    std::fill(row.Sums.begin() + first, row.Sums.begin() + last, sBlockSums());
    for (int32_t i = srcRows.Lo; i < srcRows.Hi; ++i) {
        const uint8_t* line = PixelAt(j.Src, 0, j.Sy + i);
        for (int32_t k = first; k < last; ++k) {
            const sRun& cols = row.SrcCols[k];
            AddRun<bKeyed>(row.Sums[k], line + static_cast<ptrdiff_t>(cols.Start) * kPixelBytes, cols.Count,
                           j.Transparent);
        }
    }
    for (int32_t k = first; k < last; ++k) {
        const sBlockSums& s = row.Sums[k];
        row.Colours[k] = kNoColour;
        if (s.Count == 0) {
            continue;
        }
        row.Mean.SetCount(s.Count);
        const uint32_t rgb = row.Mean.Of(s.R) << 16 | row.Mean.Of(s.G) << 8 | row.Mean.Of(s.B);
        if (!(bKeyed && rgb == (j.Transparent & kRgb))) {
            row.Colours[k] = rgb;
        }
    }
}

void PaintBlocks(const sMosaicJob& j, const sBlockRow& row, const sSpan& destRows, int32_t first, int32_t last)
{
    for (int32_t i = destRows.Lo; i < destRows.Hi; ++i) {
        uint8_t* line = PixelAt(j.Dest, 0, j.Y + i);
        for (int32_t k = first; k < last; ++k) {
            const sRun& cols = row.DestCols[k];
            if (row.Colours[k] != kNoColour) {
                FillRun(line + static_cast<ptrdiff_t>(cols.Start) * kPixelBytes, cols.Count, row.Colours[k]);
            }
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

template <bool bKeyed>
void MosaicRows(const sMosaicJob& j)
{
    const sSpan across = BlocksInside(j.W, j.N, j.X, j.Dest.Width, j.Sx, j.Src.Width);
    const sSpan down = BlocksInside(j.H, j.N, j.Y, j.Dest.Height, j.Sy, j.Src.Height);
    // Block column across.Lo + k at k.
    const int32_t blocks = across.Hi - across.Lo;
    sBlockRow row;
    row.SrcCols.resize(blocks);
    row.DestCols.resize(blocks);
    row.Sums.resize(blocks);
    row.Colours.resize(blocks);
    for (int32_t k = 0; k < blocks; ++k) {
        const int32_t b = (across.Lo + k) * j.N;
        row.SrcCols[k] = RunOf(BlockSpan(b, j.N, j.W, j.Sx, j.Src.Width), j.Sx);
        row.DestCols[k] = RunOf(BlockSpan(b, j.N, j.W, j.X, j.Dest.Width), j.X);
    }
    const int32_t group = ReadsRowsWhole(j) ? blocks : 1;
    for (int32_t br = down.Lo; br < down.Hi; ++br) {
        const sSpan srcRows = BlockSpan(br * j.N, j.N, j.H, j.Sy, j.Src.Height);
        const sSpan destRows = BlockSpan(br * j.N, j.N, j.H, j.Y, j.Dest.Height);
        for (int32_t first = 0; first < blocks; first += group) {
            const int32_t last = std::min(first + group, blocks);
            SumBlocks<bKeyed>(j, row, srcRows, first, last);
            PaintBlocks(j, row, destRows, first, last);
        }
    }
}

// Blocks of one pixel are their own averages: the picture is copied in the
// blocks' order over the destination's fourth byte, keyed pixels left out.
void CopyPixels(const sMosaicJob& j)
{
    const int32_t left = std::max({0, -j.Sx, -j.X}), right = std::min({j.W, j.Src.Width - j.Sx, j.Dest.Width - j.X});
    const int32_t top = std::max({0, -j.Sy, -j.Y}), bottom = std::min({j.H, j.Src.Height - j.Sy, j.Dest.Height - j.Y});
    const uint32_t keyRgb = j.Transparent & kRgb;
    for (int32_t row = top; row < bottom; ++row) {
        const uint8_t* in = PixelAt(j.Src, j.Sx + left, j.Sy + row);
        uint8_t* out = PixelAt(j.Dest, j.X + left, j.Y + row);
        for (int32_t c = left; c < right; ++c, in += kPixelBytes, out += kPixelBytes) {
            const uint32_t p = Load(in);
            const uint32_t rgb = p & kRgb;
            if (j.bKeyed && (p == j.Transparent || rgb == keyRgb)) {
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
        CopyPixels(job);
    } else if (job.bKeyed) {
        MosaicRows<true>(job);
    } else {
        MosaicRows<false>(job);
    }
}
