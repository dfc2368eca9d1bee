#pragma once
// The start-up choice of the drawing interface, remembered in
// user_data\Boot.dat when the player asks the start-up dialog not to come
// back.

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

class cBootData : public cRecordBase {
public:
    const cFieldTable& Fields() const override;

    // Reads the file; a missing or damaged one leaves the record as it was.
    bool LoadFrom(const std::string& path);

    int32_t m_bUseDirect3D = 1;  // 1 Direct3D, 0 DirectDraw
    int32_t m_bSkipDialog = 0;   // 1: the start-up dialog is not shown again
};
