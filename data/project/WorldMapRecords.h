#pragma once
// The parts of the world map: a map-chip definition, an event standing on a
// cell, and the pages of an event.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

// One map chip, addressed by its index in the map's chip list.
class cWorldInfo : public cRecordBase {
public:
    cWorldInfo() = default;

    const cFieldTable& Fields() const override;

    int32_t m_nReserved = 0;   // left at 0 by the editor
    int32_t m_bImpassable = 0; // 1 "通行不可", 0 "通行可"
    int32_t m_nGraphicNo = 0;  // cell of bmp\WorldMapChip.bmp: column n % 5, row n / 5
    std::string m_strReserved; // left empty by the editor
    std::string m_strDescription;
};

// Event types of a page.
enum eWorldEventType : int32_t { kEventWorld = 0, kEventRoad = 1, kEventWall = 2 };

// What clearing a world does.
enum eWorldGameClear : int32_t { kClearNone = 0, kClearSecondRound = 1, kClearToTitle = 2 };

// One page of an event. A page is kept as stored: the code that acts on it
// checks its numbers.
class cWorldEventEntry : public cRecordBase {
public:
    cWorldEventEntry() = default;

    const cFieldTable& Fields() const override;
    // Pages of files before the total-score condition need no score.
    void Read(cDataFile& file) override;

    int32_t m_nType = kEventWorld;  // eWorldEventType
    int32_t m_nGraphic = 0;         // index into the event pictures
    int32_t m_nWorldNo = 0;         // 0 to 999; 0: no number, cleared from the start
    int32_t m_bPassUncleared = 0;   // "クリアしなくても通行可能"
    int32_t m_bPlayAfterClear = 0;  // "クリア後でもプレイ可能"
    int32_t m_nGameClear = kClearNone;  // eWorldGameClear
    int32_t m_nCondWorld = 0;       // world to have cleared; 0: always there
    int32_t m_nCondVar = 0;         // common variable, 0: no variable condition
    int32_t m_nCondValue = 0;       // -999999 to 999999
    int32_t m_nCondCompare = 0;     // である, でない, 以上, 以下, より上, より下
    int32_t m_nTotalScore = 0;      // total score needed; stored from version 209
    std::string m_strWorldName;     // at most 20 characters
    std::string m_strStartStage;    // the stage file the world starts
};

// An event on the map: its cell, its name and its pages.
class cWorldEvent : public cRecordBase {
public:
    cWorldEvent() { Reset(); }

    const cFieldTable& Fields() const override;
    // The record, then the pages (count, then each page). A damaged file
    // fails the read.
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    // Cleared, with one cleared page.
    void Reset();
    // Compares the record and every page.
    int IsEqual(const cWorldEvent& other) const;

    int32_t m_nX = 0;
    int32_t m_nY = 0;
    std::string m_strName;  // "イベント名", at most 20 characters
    cCheckedVector<cWorldEventEntry> m_cgPages;
};
