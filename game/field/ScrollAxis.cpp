/*
 * Holds a view inside a range of field dots along one axis: Setup gives the stage's own range,
 * SetRange narrows it, and Step adds the velocity and clamps.
 */
#include "game/field/ScrollAxis.h"

#include <algorithm>

void cScrollAxis::Setup(int32_t axis, int32_t stageCells, int32_t pitch, int32_t pitchShift)
{
    m_Axis = axis;
    m_ViewSize = axis == 0 ? kViewWidth : kViewHeight;
    m_Margin = kFieldMarginCells;
    m_Origin = kFieldOrigin;
    m_Extent = stageCells * 32 + 2 * kFieldOrigin;
    m_GridSize = stageCells + 2 * kFieldMarginCells;
    m_Pitch = pitch;
    m_PitchShift = pitchShift;
    m_FullMax = std::max(0, (stageCells + kFieldMarginCells) * 32);
    m_Min = m_Origin;
    m_Max = m_FullMax;
}

void cScrollAxis::Clamp()
{
    if (m_Position < m_Min) {
        m_Position = m_Min;
        m_bAtEdge = 1;
    } else if (m_Position + m_ViewSize >= m_Max) {
        m_Position = m_Max - m_ViewSize;
        // In a range smaller than the view the far limit falls below m_Min; the near edge then
        // wins.
        if (m_Position < m_Min) {
            m_Position = m_Min;
        }
        m_bAtEdge = 1;
    } else {
        m_bAtEdge = 0;
    }
}

void cScrollAxis::Step()
{
    m_Position += m_Velocity;
    Clamp();
}

void cScrollAxis::SetAutoSpeed(int32_t bOn, int32_t speed, double factor)
{
    // The factor is the sub-step count, never 0 on a set-up stage; a 0 would
    // only stop the scrolling.
    m_bAuto = bOn ? 1 : 0;
    m_Velocity = (bOn && factor > 0.0) ? speed * 0.1 / factor : 0.0;
}

void cScrollAxis::SetRange(int32_t a, int32_t b, int32_t bFlagA, int32_t bFlagB)
{
    m_Min = bFlagA ? m_Origin + a * 32 : m_Origin;
    // Cell b is included, hence b + 1: cells 0 to 19 give 320 to 960. The position itself moves
    // only at the next clamp.
    m_Max = bFlagB ? std::max(m_Origin + (b + 1) * 32, m_Min) : m_FullMax;
}
