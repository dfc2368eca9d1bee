#pragma once
// The stored form of an editor window's placement: the editor configuration
// keeps one per window (editor/stage/WindowPlace.h), and project option
// files of some older versions hold them too (read and dropped).

#include <cstdint>

#include "framework/RecordBase.h"

class cWindowPlaceRecord : public cRecordBase {
public:
    const cFieldTable& Fields() const override;

    int32_t m_bValid = 0;  // 0: use the window's built-in placement
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_bShown = 1;
};
