/*
 * Gives the record tests three small classes: one with numbers and strings, one with a number only
 * and one with a string only. Each lists its members in a table returned by Fields, and the order
 * of the numbers and of the strings there is their order in the file.
 */
#pragma once
// Small records that exercise every kind of stored member.

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

// m_Added joined the format in version 200, in the middle of the record.
class cSampleRecord : public cRecordBase {
public:
    // Clear gives the numbers, which have no initialisers, a value. The 77 must come after it, or
    // it would be zeroed too.
    cSampleRecord()
    {
        Clear();
        m_Added = 77;
    }
    const cFieldTable& Fields() const override
    {
        // Built once, from the first record that calls this, and shared by all later ones.
        static const cFieldTable s_Fields(*this, {
            Num(m_A),
            Num(m_B),
            Num(m_Added).From(200),
            Num(m_C),
            Num(m_D),
            Str(m_Name),
            Str(m_Text),
        });
        return s_Fields;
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
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {Num(m_Value)});
        return s_Fields;
    }
    int32_t m_Value;
};

class cTextOnly : public cRecordBase {
public:
    cTextOnly() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {Str(m_Text)});
        return s_Fields;
    }
    std::string m_Text;
};
