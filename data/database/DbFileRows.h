#pragma once
// Database rows that name one file: character-specific bitmaps
// (Bmp_CharaExc.dat), pictures (Picture.dat), sound effects (Sound.dat) and
// music (Bgm.dat).

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

// The "ファイル名と同じ" flag of files before 153 is not trusted: it becomes 0.
void FixNameIsFile(const cDataFile& file, int32_t& bNameIsFile);

class cDbBmpCharaExc : public cRecordBase {
public:
    cDbBmpCharaExc() { Reset(); }
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Reset();

    std::string m_strName;
    int32_t m_bNameIsFile;  // "ファイル名と同じ"
    std::string m_strPath;
    int32_t m_bGiant;       // "巨大キャラ"
    int32_t m_nGiantSize;   // side in cells, 2..10
};

// Name, the name-follows-file flag and a path; rows only clear on Reset.
class cDbFileRow : public cRecordBase {
public:
    cDbFileRow() { Reset(); }
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Reset() { Clear(); }

    std::string m_strName;
    int32_t m_bNameIsFile;
    std::string m_strPath;
};

class cDbPicture : public cDbFileRow {};
class cDbSound : public cDbFileRow {};
class cDbBgm : public cDbFileRow {};
