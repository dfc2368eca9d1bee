#pragma once
// Sprites collected for drawing in runs, one draw call a run. A sprite joins
// the last run when it has the sprite's state; otherwise it may join an
// earlier run of its state when no sprite collected after that run covers
// any of its pixels, so that pictures drawn in turn from a few textures
// still reach the device in a few calls. Drawing the runs in order puts the
// same pixels on the target as drawing every sprite in turn: a sprite only
// moves ahead of sprites it does not touch, and never ahead of one that
// reads the target it draws on.

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixel centres a sprite may cover, inclusive; empty when Left > Right
// or Top > Bottom.
struct sPixelBox {
    int32_t Left = 0, Top = 0, Right = -1, Bottom = -1;

    bool IsEmpty() const { return Left > Right || Top > Bottom; }
    bool Touches(const sPixelBox& o) const
    {
        return !IsEmpty() && !o.IsEmpty() && Left <= o.Right && o.Left <= Right && Top <= o.Bottom &&
               o.Top <= Bottom;
    }
    void Include(const sPixelBox& o);
};

// The pixel centres that a polygon with these corners may cover (the
// corners' bounds, widened a little for the rasteriser's snapping).
sPixelBox CoveredPixels(const float* xs, const float* ys, size_t count);

// Where a sprite went.
enum class eSpriteJoin {
    LastRun,     // the run collected last had its state
    EarlierRun,  // it moved ahead of sprites it does not touch
    NewRun,      // a run of its own at the end
};

// How a sprite is collected.
struct sSpriteUse {
    sPixelBox Box;                // the pixels it may cover
    bool bReadsTarget = false;    // its picture may be the target drawn on
};

template <class tState, class tVertex>
class cSpriteRuns {
public:
    struct sRun {
        tState State;
        std::vector<tVertex> Vertices;
        std::vector<sPixelBox> Boxes;  // one a sprite
        sPixelBox Bounds;
        bool bReadsTarget = false;
    };

    // How many runs back a sprite looks for one of its state.
    static constexpr size_t kLookBack = 16;

    template <class tIt>
    eSpriteJoin Add(const tState& state, const sSpriteUse& use, tIt firstVertex, tIt lastVertex)
    {
        const size_t index = Place(state, use);
        eSpriteJoin join = eSpriteJoin::NewRun;
        if (index == m_Runs.size()) {
            m_Runs.emplace_back();
            m_Runs.back().State = state;
        } else {
            join = index + 1 == m_Runs.size() ? eSpriteJoin::LastRun : eSpriteJoin::EarlierRun;
        }
        sRun& run = m_Runs[index];
        run.Vertices.insert(run.Vertices.end(), firstVertex, lastVertex);
        run.Boxes.push_back(use.Box);
        run.Bounds.Include(use.Box);
        run.bReadsTarget = run.bReadsTarget || use.bReadsTarget;
        ++m_nSprites;
        return join;
    }

    const std::vector<sRun>& Runs() const { return m_Runs; }
    size_t SpriteCount() const { return m_nSprites; }
    bool IsEmpty() const { return m_Runs.empty(); }
    void Clear()
    {
        m_Runs.clear();
        m_nSprites = 0;
    }

private:
    // The run the sprite joins; m_Runs.size() for a new one.
    size_t Place(const tState& state, const sSpriteUse& use) const
    {
        const size_t n = m_Runs.size();
        if (n == 0) {
            return n;
        }
        if (m_Runs[n - 1].State == state) {
            return n - 1;
        }
        if (use.bReadsTarget) {
            return n;
        }
        const size_t stop = n > kLookBack ? n - kLookBack : 0;
        for (size_t i = n - 1; i-- > stop;) {
            const sRun& passed = m_Runs[i + 1];
            if (passed.bReadsTarget || Covers(passed, use.Box)) {
                return n;
            }
            if (m_Runs[i].State == state) {
                return i;
            }
        }
        return n;
    }

    static bool Covers(const sRun& run, const sPixelBox& box)
    {
        if (!run.Bounds.Touches(box)) {
            return false;
        }
        for (const sPixelBox& b : run.Boxes) {
            if (b.Touches(box)) {
                return true;
            }
        }
        return false;
    }

    std::vector<sRun> m_Runs;
    size_t m_nSprites = 0;
};
