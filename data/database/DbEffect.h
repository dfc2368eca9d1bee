#pragma once
// Effects of the database (Effect.dat): an animated picture shown at a point,
// with its frames.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

class cDbEffectFrame : public cRecordBase {
public:
    cDbEffectFrame() { Reset(); }
    const cFieldTable& Fields() const override;
    void Reset();

    int32_t m_nCell;  // "コマ"
    int32_t m_nTime;  // "表示時間(1/10s)"
};

class cDbEffect : public cRecordBase {
public:
    cDbEffect() { Reset(); }
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // Clears the fields; the frames stay (a new row has none).
    void Reset();

    std::string m_strName;
    int32_t m_bNameIsFile;  // "ファイル名と同じ"
    std::string m_strPath;
    int32_t m_nWidth;       // cell width in dots
    int32_t m_nHeight;      // cell height in dots
    int32_t m_bEnlarge;     // "巨大化を許可"
    cCheckedVector<cDbEffectFrame> m_cgFrame;
};
