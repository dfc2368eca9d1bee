/*
 * Appends parts of a stage file to a byte builder as a given version lays them out, so tests can
 * compare reading and writing with bytes not made by the stage code. StageSettings says which
 * settings exist from which version, and AddStageSettings writes the ones that version holds; the
 * helpers return the builder so calls can be chained in file order. A platform whose writes fail
 * serves the tests of saving.
 */
#pragma once
// Building stage and palette files by hand from their layout.

#include <cstdio>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "support/FakePlatform.h"

// A stored setting of the stage record: first version holding it (0 always),
// whether it is a real, and the value a new stage has.
struct StageSetting {
    // Inclusive: a setting with 200 is in a file of version 200 and absent from one of 199.
    int From;
    bool bReal;
    double NewValue;
};

// The 98 settings in file order.
inline const std::vector<StageSetting>& StageSettings()
{
    // A row's position is both its place in the file and, plus one, its member number, so
    // inserting or moving a row shifts the numbers callers pass as overrides.
    static const std::vector<StageSetting> s = {
        {0, 0, 20}, {0, 0, 32}, {0, 0, 5}, {0, 0, 15},                 // 1-4 size
        {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                    // 5-8
        {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                    // 9-12
        {0, 0, 60}, {0, 0, 0}, {0, 0, 200}, {0, 0, 20},                // 13-16
        {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                    // 17-20
        {0, 1, 0.4}, {0, 0, 10}, {0, 0, 0}, {0, 0, 0},                 // 21-24
        {166, 0, 0}, {199, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0},     // 25-29
        {183, 0, 1}, {184, 0, 0}, {0, 0, 0}, {225, 0, 1}, {0, 0, 1},   // 30-34
        {0, 0, 1},                                                     // 35
        {200, 0, 16}, {200, 0, 24}, {200, 0, 16}, {200, 0, 16},        // 36-39
        {0, 0, 16}, {0, 0, 24}, {155, 0, 16}, {155, 0, 16},            // 40-43
        {0, 0, 12}, {0, 0, 8}, {0, 0, 16}, {0, 0, 16},                 // 44-47
        {200, 0, 1}, {200, 0, 0}, {155, 0, 1}, {155, 0, 0},            // 48-51
        {200, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                  // 52-55
        {200, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                  // 56-59
        {200, 0, 16}, {200, 0, 24}, {200, 0, 16}, {200, 0, 16},        // 60-63
        {0, 0, 12}, {0, 0, 24}, {155, 0, 12}, {155, 0, 16},            // 64-67
        {0, 0, 30}, {0, 0, 30},                                        // 68-69
        {200, 0, 1}, {200, 0, 0}, {155, 0, 1}, {155, 0, 0},            // 70-73
        {0, 0, 28}, {0, 0, 28},                                        // 74-75
        {0, 0, 16}, {0, 0, 16}, {0, 0, 16}, {0, 0, 16},                // 76-79
        {0, 0, 16}, {0, 0, 16}, {0, 0, 16}, {0, 0, 16},                // 80-83
        {0, 0, 1}, {0, 0, 640}, {0, 0, 480},                           // 84-86
        {0, 0, 10}, {0, 1, 10}, {0, 1, 100}, {0, 1, 60},               // 87-90
        {0, 1, 0.4 / 100}, {0, 1, 6}, {0, 0, 80},                      // 91-93
        {0, 0, 1}, {0, 0, 30}, {0, 0, 0}, {0, 0, 30}, {0, 0, 0},       // 94-98
    };
    return s;
}

// The settings as a file of version holds them, count first; values
// overrides the new-stage values by member number (1-based).
inline cByteBuilder& AddStageSettings(cByteBuilder& b, int version, const std::vector<std::pair<int, double>>& values = {})
{
    const auto& settings = StageSettings();
    std::vector<double> v;
    for (const auto& s : settings) {
        v.push_back(s.NewValue);
    }
    for (const auto& [number, value] : values) {
        // Numbers run from 1 to 98 and are not checked. Overriding a setting the version lacks
        // changes nothing in the file.
        v[static_cast<size_t>(number - 1)] = value;
    }
    uint32_t count = 0;
    for (const auto& s : settings) {
        // The count goes ahead of the values, so it is taken first with the same version test as
        // the loop below. Version 200 lacks only the setting from 225, which gives 97.
        count += version >= s.From ? 1 : 0;
    }
    b.U32(count);
    for (size_t i = 0; i < settings.size(); ++i) {
        if (version < settings[i].From) {
            continue;
        }
        if (settings[i].bReal) {
            b.F64(v[i]);
        } else {
            b.I32(static_cast<int32_t>(v[i]));
        }
    }
    return b;
}

// The leading number counts the values after it: four flags and four distances make 8 from version
// 125, one flag and four distances make 5 before. The closing zero is outside that count.
inline cByteBuilder& AddAutoVanish(cByteBuilder& b, int version, int32_t flag, int32_t distance)
{
    b.U32(version >= 125 ? 8 : 5).I32(flag);
    if (version >= 125) {
        b.I32(flag).I32(flag).I32(flag);
    }
    return b.I32(distance).I32(distance).I32(distance).I32(distance).U32(0);
}

// A new stage's background layer (the first: a plain colour).
inline cByteBuilder& AddNewBack(cByteBuilder& b)
{
    // The 10 counts the ten numbers up to the last real; the 1 then counts the single string.
    return b.U32(10).I32(1).I32(1).I32(16).I32(0).F64(0.1).F64(0.1).I32(0).I32(0).F64(0).F64(0).U32(1).Str("");
}

// Writes go to a full disk, or nowhere at all.
class cFailingWrites : public cFakePlatform {
public:
    // DiskFull lets the file open and fails the writing; ReadOnly already fails the opening.
    enum eMode { DiskFull, ReadOnly };
    explicit cFailingWrites(eMode mode) : m_Mode(mode) {}
    FILE* OpenFile(const std::string& path, const char* mode) override
    {
        // Only modes with a 'w' are diverted, so files can still be read while saving fails.
        if (std::string(mode).find('w') == std::string::npos) {
            return cFakePlatform::OpenFile(path, mode);
        }
        // The path is ignored, so an existing file keeps its bytes. Linux opens /dev/full normally
        // and reports no space on writing, which buffering can delay until the flush or close.
        return m_Mode == DiskFull ? std::fopen("/dev/full", "wb") : nullptr;
    }

private:
    eMode m_Mode;
};
