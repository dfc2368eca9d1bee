#pragma once
// The player's progress in the replay fuzz target and its seeds: a record
// with numbers of three sizes, one stored from a later version, and strings.

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

class cFuzzProgress : public cRecordBase {
public:
    cFuzzProgress() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {Num(m_Lives), Num(m_Flags), Num(m_Music).From(166), Str(m_Stem),
                                                  Str(m_Name)});
        return s_Fields;
    }
    int32_t m_Lives;
    uint8_t m_Flags[6];
    int16_t m_Music;
    std::string m_Stem;
    std::string m_Name;
};
