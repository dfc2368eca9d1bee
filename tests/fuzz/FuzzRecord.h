#pragma once
// The record of the record-vector fuzz target: every kind of field, some of
// them only in later data versions.

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

class cFuzzRecord : public cRecordBase {
public:
    cFuzzRecord() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {
            Num(m_A),
            Num(m_B),
            Num(m_C).From(200),
            Num(m_D),
            Str(m_Name),
            Str(m_Text).From(300),
        });
        return s_Fields;
    }
    int32_t m_A;
    int16_t m_B[3];
    uint8_t m_C[5];
    double m_D;
    std::string m_Name, m_Text;
};
