#pragma once
// The saved placement of one editor window, kept in the editor
// configuration.

#include "data/project/WindowPlaceRecord.h"
#include "framework/WindowLayout.h"

class cWindowPlace : public cWindowPlaceRecord {
public:
    cWindowPlace() { Reset(); }

    // Reads the record, then brings x and y onto the primary display: into
    // 0 .. its full-screen client width and height.
    void Read(cDataFile& file) override;

    // Not valid (the window's own placement), shown.
    void Reset();
};

// The layout of an editor window with a menu, one toolbar row, a status bar
// and both page bars around a view: the saved size when there is one,
// clamped into the view's limits, else the largest.
sLayoutInit EditorViewLayout(const cWindowPlace& place, sSize minView, sSize maxView);

// A window's placement kept for the next time (and made valid).
void StorePlacement(cWindowPlace& place, int32_t x, int32_t y, int32_t width, int32_t height);
