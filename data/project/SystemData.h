#pragma once
// The game-wide settings of a project, stored in data\System.dat: title and
// font, rules of the play modes, what carries over between stages, the status
// window and system menus, the words of the game's screens, system sounds and
// music, bitmap format, compatibility switches and the System.ini keys.
// Both programs use this class: the editor edits and writes it, the game
// reads it. Files of older data versions are converted as they are read.

#include <cstdint>
#include <string>

#include "data/project/SystemDataItems.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

// Play modes, the index of the per-mode lists.
enum : int32_t { kModeStory = 0, kModeChallenge = 1, kModeFree = 2, kModeReplay = 3, kPlayModeCount = 4 };

constexpr int32_t kStockTargetCount = 25;
constexpr int32_t kStatusItemCount = 5;
constexpr int32_t kTermCount = 28;
constexpr int32_t kSystemSoundCount = 17;
constexpr int32_t kSystemMusicCount = 4;
constexpr int32_t kTitleMenuCount = 7;
constexpr int32_t kMapMenuCount = 4;
constexpr int32_t kOptionMenuCount = 6;
constexpr int32_t kIniKeyCount = 6;

class cSystemData : public cRecordBase {
public:
    cSystemData();

    const cFieldTable& Fields() const override;
    // A damaged file fails the read and leaves every member as it was.
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    // Clears the record and sets the built-in defaults.
    void Reset();
    // Music numbers outside the music table become 0: the table of the
    // project context installed on the thread (Stage's music is checked the
    // same way), none of them while it knows no table.
    void ClampBgmNumbers();
    // Ranking genres switched on for a play mode; 0 while its ranking is off.
    int CountEnabled(int32_t mode) const;
    // Compares the stored fields and every list.
    int IsEqual(const cSystemData& other) const;

    // Stored fields in file order.
    int32_t m_bClearOneUp;
    int32_t m_nOneUpScore;
    int32_t m_bPauseHidesObjects;
    int32_t m_bSymbols;
    int32_t m_nFont;  // index into SysFontNames
    int32_t m_bEvenSpacing;
    int32_t m_bTestFlowsAlways;
    int32_t m_bReplayKeys;
    int32_t m_bTitlePictures;
    int32_t m_bStoryShareLives;
    int32_t m_bDeathToMap;
    int32_t m_bMapShowLives;
    int32_t m_nChallengeWorlds;
    int32_t m_bChallengeAllWorlds;
    int32_t m_bStoryHiScore;
    int32_t m_bStoryTotalScore;
    int32_t m_bStoryResetVars;
    int32_t m_bStoryRetry;
    int32_t m_bChallengeHiScore;
    int32_t m_bChallengeTotalScore;
    int32_t m_bChallengeResetVars;
    int32_t m_bChallengeRetry;
    int32_t m_bFreeResetVars;
    int32_t m_bSingleResetVars;
    int32_t m_nBitmapDepth;  // index into BitmapFormatNames
    uint8_t m_byKeyR;        // transparent colour of 24-bit bitmaps
    uint8_t m_byKeyG;
    uint8_t m_byKeyB;
    int32_t m_bCompatAutoScroll;
    int32_t m_bCompatGiantFlyer;
    int32_t m_bDeathEffectOnStatus;
    int32_t m_bInvincibleEffect;
    int32_t m_nInvincibleSpeed;
    int32_t m_bColourAnimation;
    int32_t m_bCompatFlowCheck;
    std::string m_strTitle;

    // Lists stored after the record, in file order.
    cCheckedVector<uint8_t> m_bbStock;       // by stock target
    cCheckedVector<uint8_t> m_bbStockReset;  // by stock target
    cCheckedVector<cSysStatusItem> m_cgStatus;
    cCheckedVector<int32_t> m_nnLives;     // by play mode
    cCheckedVector<int32_t> m_nnInfinite;  // by play mode
    cCheckedVector<cSysRankingSet> m_cgModes;  // by play mode
    cCheckedVector<std::string> m_strlTerms;
    cCheckedVector<std::string> m_strlSound;
    cCheckedVector<int32_t> m_nnBgm;  // title, story, challenge, options
    cCheckedVector<uint8_t> m_bbBgmLoop;
    cCheckedVector<cSysMenuItem> m_cgTitleMenu;
    cCheckedVector<cSysMenuItem> m_cgMapMenu;
    cCheckedVector<cSysMenuItem> m_cgOptionMenu;
    cCheckedVector<cIniKey> m_cgIniKeys;

private:
    void ResetLists();
    void ReadLists(cDataFile& file, int32_t version);
    void ConvertOldSettings(int32_t version);
    void ConvertOldStock(int32_t version);
    void ConvertOldTerms(int32_t version);
    void ConvertOldLists(int32_t version);

    int32_t m_nObsolete = 0;  // stored only by versions 221 to 259
};

// The one system settings object of the program.
extern cSystemData SystemData;

// Names offered by the font choice (122 faces), ended by an empty entry.
extern const char* const SysFontNames[];
constexpr int32_t kSysFontCount = 122;
constexpr int32_t kDefaultSysFont = 60;
// Names of the bitmap formats, ended by an empty entry.
extern const char* const BitmapFormatNames[];
