#pragma once
// The saved placement of one editor window. Stored in the editor
// configuration, and (read and discarded) in old project option files.

#include <cstdint>

#include "framework/RecordBase.h"

class cWindowPlace : public cRecordBase {
public:
    cWindowPlace() { Reset(); }

    void RegisterFields(int32_t version) override;
    // Reads the record, then brings x and y onto the primary display: into
    // 0 .. its full-screen client width and height.
    void Read(cDataFile& file) override;

    // Not valid (the window's own placement), shown.
    void Reset();

    int32_t m_bValid = 0;  // 0: use the window's built-in placement
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_bShown = 1;
};
