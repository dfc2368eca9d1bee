#pragma once
// Small records that exercise every kind of registration.

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

// m_Added joined the format in version 200, in the middle of the record.
class cSampleRecord : public cRecordBase {
public:
    cSampleRecord()
    {
        Clear();
        m_Added = 77;
    }
    void RegisterFields(int32_t version) override
    {
        ClearFieldTables();
        AddInt(&m_A);
        AddShort(m_B, 3);
        if (version >= 200) {
            AddInt(&m_Added);
        }
        AddByte(&m_C);
        AddDouble(&m_D);
        AddString(&m_Name);
        AddString(&m_Text);
    }

    int32_t m_A;
    int16_t m_B[3];
    int32_t m_Added;
    uint8_t m_C;
    double m_D;
    std::string m_Name;
    std::string m_Text;
};

class cNumbersOnly : public cRecordBase {
public:
    cNumbersOnly() { Clear(); }
    void RegisterFields(int32_t) override
    {
        ClearFieldTables();
        AddInt(&m_Value);
    }
    int32_t m_Value;
};

class cTextOnly : public cRecordBase {
public:
    cTextOnly() { Clear(); }
    void RegisterFields(int32_t) override
    {
        ClearFieldTables();
        AddString(&m_Text);
    }
    std::string m_Text;
};
