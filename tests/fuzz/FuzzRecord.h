#pragma once
// The record of the record-vector fuzz target: every kind of field, some of
// them only in later data versions.

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

class cFuzzRecord : public cRecordBase {
public:
    cFuzzRecord() { Clear(); }
    void RegisterFields(int32_t version) override
    {
        ClearFieldTables();
        AddInt(&m_A);
        AddShort(m_B, 3);
        if (version >= 200) {
            AddByte(m_C, 5);
        }
        AddDouble(&m_D);
        AddString(&m_Name);
        if (version >= 300) {
            AddString(&m_Text);
        }
    }
    int32_t m_A;
    int16_t m_B[3];
    uint8_t m_C[5];
    double m_D;
    std::string m_Name, m_Text;
};
