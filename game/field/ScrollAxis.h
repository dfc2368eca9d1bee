#pragma once
// One scroll axis of the play field: the view's position along the axis and
// the ranges it and the objects are held in. The play field is the stage
// with a margin of 10 cells (320 dots) on every side; stage cell c starts
// at 32 x (c + 10).

#include <cstdint>

constexpr int32_t kFieldMarginCells = 10;
constexpr int32_t kFieldOrigin = kFieldMarginCells * 32;
constexpr int32_t kViewWidth = 640;
constexpr int32_t kViewHeight = 480;

class cScrollAxis {
public:
    // Sets the axis up for a stage of the given size in cells (x: axis 0,
    // view 640; y: axis 1, view 480) with the block grid's pitch and shift;
    // the range becomes the stage's own.
    void Setup(int32_t axis, int32_t stageCells, int32_t pitch, int32_t pitchShift);
    // Keeps the position inside [minimum, maximum - view size].
    void Clamp();
    // One sub-step of automatic scrolling.
    void Step();
    // bOn: velocity = speed (tenths of a dot per frame) x 0.1 / factor per
    // sub-step; off: no automatic scrolling.
    void SetAutoSpeed(int32_t bOn, int32_t speed, double factor);
    // Narrows the range to cells a to b (inclusive) where the flags are set.
    void SetRange(int32_t a, int32_t b, int32_t bFlagA, int32_t bFlagB);

    // The stage's own range and the whole field, as objects see them.
    int32_t StageMin() const { return m_Origin; }
    int32_t StageEnd() const { return m_FullMax; }
    int32_t AreaSize() const { return m_Extent; }

    double m_Position = 0.0;   // left or top edge of the view, in field dots
    int32_t m_bAtEdge = 0;     // the last clamp held the view at a limit
    int32_t m_Axis = 0;        // 0 x, 1 y
    int32_t m_ViewSize = kViewWidth;
    int32_t m_Min = 0;         // lowest position
    int32_t m_Max = 0;         // the view's far edge stays below this
    int32_t m_Origin = kFieldOrigin;
    int32_t m_FullMax = 0;     // maximum with no range set: (cells + 10) x 32
    int32_t m_Margin = kFieldMarginCells;
    int32_t m_Extent = 0;      // stage dots + 640
    int32_t m_GridSize = 0;    // stage cells + 20
    int32_t m_Pitch = 0;       // x: the grid's row pitch; y: the grid height
    int32_t m_PitchShift = 0;  // x: log2 of the pitch; y: 0
    double m_Velocity = 0.0;   // dots per sub-step
    int32_t m_bAuto = 0;
};
