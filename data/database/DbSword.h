#pragma once
// Sword types of the database (SwordType.dat): two bitmaps and the positions
// the sword takes one after another.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

// Attack directions of a sword position, ended by an empty entry.
extern const char* const SwordDirectionNames[5];

class cDbSwordPos : public cRecordBase {
public:
    cDbSwordPos() { Reset(); }
    const cFieldTable& Fields() const override;
    void Reset();

    int32_t m_nShiftX;     // "位置のズレX(dot)"
    int32_t m_nShiftY;     // "位置のズレY(dot)"
    int32_t m_bMirrorX;    // "右向きなら反転" for x
    int32_t m_bMirrorY;    // "右向きなら反転" for y
    int32_t m_nDirection;  // index into SwordDirectionNames
    int32_t m_nSrcX;       // "表示元座標"
    int32_t m_nSrcY;
    int32_t m_nWidth;      // "横幅"
    int32_t m_nHeight;     // "縦幅"
    int32_t m_nTime;       // "表示時間(1/10s)"
};

class cDbSwordType : public cRecordBase {
public:
    cDbSwordType() { Reset(); }
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // Clears the row; it keeps exactly one position, shown for 1/10 s.
    void Reset();

    std::string m_strName;
    int32_t m_bNameIsFile;  // "ファイル名と同じ"
    std::string m_strLeftBmp;   // "ビットマップ（左向き用）"
    std::string m_strRightBmp;  // "ビットマップ（右向き用）"
    cCheckedVector<cDbSwordPos> m_cgPos;
};
