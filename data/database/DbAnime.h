#pragma once
// Animation rows of the database: an animation (Anime.dat) with its frames,
// and a character's basic animation set (AnimeSet.dat) of four animations.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

class cDbAnimeFrame : public cRecordBase {
public:
    cDbAnimeFrame() { Reset(); }
    const cFieldTable& Fields() const override;
    void Reset();

    int32_t m_nCell;      // "コマ"
    int32_t m_nTime;      // "表示時間(1/10s)"
    int32_t m_bCommand;   // "コマンドを実行する"
};

// Bitmap kinds of the editor's preview of an animation.
enum eDbSampleKind : uint8_t { kSampleBlock, kSampleChara, kSampleItem, kSampleShot, kSampleCharaExc };

class cDbAnime : public cRecordBase {
public:
    cDbAnime() { Reset(); }
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // Clears the row; it keeps exactly one default frame.
    void Reset();

    std::string m_strName;
    int16_t m_nSampleNo;
    uint8_t m_nSampleKind;
    int16_t m_nSampleCell;
    cCheckedVector<cDbAnimeFrame> m_cgFrame;
};

// The four basic patterns of a set, in their fixed order.
enum eDbAnimePattern : int32_t { kPatternStand, kPatternStandMove, kPatternFly, kPatternFlyMove, kPatternCount };

class cDbAnimeSet : public cRecordBase {
public:
    cDbAnimeSet() { Reset(); }
    const cFieldTable& Fields() const override;
    // Reads the patterns and gives sets of older files their four patterns.
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Reset();

    std::string m_strName;
    int32_t m_nInvincibleShift;  // "無敵時のコマのズレ"
    int32_t m_nBlockShift;       // "ブロック時のコマのズレ"
    int32_t m_nFlyingShift;      // "飛行時のコマのズレ"
    cCheckedVector<cDbAnime> m_cgPattern;
};
