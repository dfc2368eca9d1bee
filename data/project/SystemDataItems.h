#pragma once
// The element records of the system settings: menu entries, status-window
// items, the ranking settings of a play mode and the System.ini keys.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

// One entry of a system menu.
class cSysMenuItem : public cRecordBase {
public:
    cSysMenuItem();
    const cFieldTable& Fields() const override;

    int32_t m_bEnabled;
    std::string m_strText;
};

// One item of the status window (world score, score, HP, SP, lives).
class cSysStatusItem : public cRecordBase {
public:
    cSysStatusItem();
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;

    int32_t m_bShow;
    int32_t m_bSymbol;
    int32_t m_nDigits;
    int32_t m_bShowValue;  // HP and SP shown as a number
    std::string m_strText;
};

// Number of ranking genres: score, time left, clear time, HP left, SP left.
constexpr int32_t kRankingGenreCount = 5;

// Ranking settings of one play mode. The genre switches follow the record in
// the file as a 32-bit count and one byte each.
class cSysRankingSet : public cRecordBase {
public:
    cSysRankingSet();
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    int IsEqual(const cSysRankingSet& other) const;

    int32_t m_bRanking;
    cCheckedVector<uint8_t> m_bbGenres;
};

// One key of the game's System.ini with the default used when it is missing.
class cIniKey : public cRecordBase {
public:
    enum : int32_t { kInteger = 0, kText = 1 };

    cIniKey();
    const cFieldTable& Fields() const override;
    void SetInt(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& text);

    int32_t m_nKind;
    int32_t m_nDefault;
    std::string m_strKey;
    std::string m_strDefault;
};
