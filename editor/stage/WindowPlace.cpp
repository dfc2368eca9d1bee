/*
 * Turns a window's saved placement into a usable one and back. Reading pulls the position onto the
 * display, EditorViewLayout takes the saved size only while m_bValid is set, and StorePlacement
 * sets that flag together with the new numbers.
 */
#include "editor/stage/WindowPlace.h"

#include <algorithm>

#include "framework/Platform.h"

void cWindowPlace::Reset()
{
    Clear();
    m_bShown = 1;
}

void cWindowPlace::Read(cDataFile& file)
{
    cWindowPlaceRecord::Read(file);
    int32_t cx = 0;
    int32_t cy = 0;
    if (Platform().FullScreenSize(cx, cy)) {
        m_nX = std::clamp(m_nX, 0, std::max(cx, 0));
        m_nY = std::clamp(m_nY, 0, std::max(cy, 0));
    } else {
        // With no display size to go by, only negative positions can be corrected.
        m_nX = std::max(m_nX, 0);
        m_nY = std::max(m_nY, 0);
    }
}

sLayoutInit EditorViewLayout(const cWindowPlace& place, sSize minView, sSize maxView)
{
    sLayoutInit layout;
    layout.View = {place.m_bValid ? place.m_nWidth : maxView.Width, place.m_bValid ? place.m_nHeight : maxView.Height};
    // For example, a saved width of 2000 with a maxView.Width of 1600 opens at 1600.
    layout.View.Width = std::clamp(layout.View.Width, minView.Width, maxView.Width);
    layout.View.Height = std::clamp(layout.View.Height, minView.Height, maxView.Height);
    layout.MinView = minView;
    layout.MaxView = maxView;
    layout.bMenu = true;
    layout.ToolbarRows = 1;
    layout.StatusKind = 1;
    layout.PageBars = kPageBarH | kPageBarV;
    return layout;
}

void StorePlacement(cWindowPlace& place, int32_t x, int32_t y, int32_t width, int32_t height)
{
    place.m_nX = x;
    place.m_nY = y;
    place.m_nWidth = width;
    place.m_nHeight = height;
    place.m_bValid = 1;
}
