#pragma once
// The saved placement of one editor window, kept in the editor
// configuration.

#include "data/project/WindowPlaceRecord.h"

class cWindowPlace : public cWindowPlaceRecord {
public:
    cWindowPlace() { Reset(); }

    // Reads the record, then brings x and y onto the primary display: into
    // 0 .. its full-screen client width and height.
    void Read(cDataFile& file) override;

    // Not valid (the window's own placement), shown.
    void Reset();
};
