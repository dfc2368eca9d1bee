#pragma once
// The project's editor-only settings (data\PrjOption.dat): the default
// block, character and item that new palette entries start from, the
// inheritance given to new stage palette entries and placed cells, what
// saving over an older stage file does with it, and where the game program
// for test play is.

#include <cstdint>
#include <string>
#include <vector>

#include "data/files/DataPrompt.h"
#include "data/files/ProjectFileLoad.h"
#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "framework/RecordBase.h"

// Where an element's inheritance defaults apply (the flag vectors and the
// parent kinds are indexed by it, then by ePaletteList).
enum ePrjInheritUse : int32_t {
    kInheritUseStageEntry = 0,    // a new stage palette entry
    kInheritUsePlacedCommon = 1,  // a cell placed from a common palette entry
    kInheritUsePlacedStage = 2,   // a cell placed from a stage palette entry
};
constexpr int32_t kPrjInheritUseCount = 3;

// Saving over a stage file of an older data version.
enum : int32_t { kOldVersionMove = 0, kOldVersionKeep = 1, kOldVersionDelete = 2 };

class cPrjOption : public cRecordBase {
public:
    cPrjOption();

    const cFieldTable& Fields() const override;
    // A damaged file leaves the object as it was.
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Reset();
    int IsEqual(const cPrjOption& other) const;

    // The parent kind and the flags, as given to SetBlockInherit and its
    // siblings.
    int32_t ParentKind(ePrjInheritUse use, ePaletteList list) const;
    const cInheritFlags& InheritFlags(ePrjInheritUse use, ePaletteList list) const;

    cEdBlock m_DefBlock;
    cEdChara m_DefChara;
    cEdItem m_DefItem;
    int32_t m_nnParentKind[kPrjInheritUseCount][kPaletteListCount];
    cInheritFlags m_bbInherit[kPrjInheritUseCount][kPaletteListCount];
    int32_t m_bFindGame;          // look for the game program in the working folder
    // The game program test play starts, from the project file as it is:
    // whoever made the project chose it.
    std::string m_strGamePath;
    int32_t m_nOldVersionPolicy;  // kOldVersionMove, kOldVersionKeep, kOldVersionDelete

private:
    void ReadFlagVectors(cDataFile& file, int32_t version);
    // The window placements that files of some older versions hold.
    static void SkipOldWindowPlaces(cDataFile& file);
    void ConvertOld(int32_t version);
    void ConvertOldFlags(int32_t version);
    static bool IsFlagUseInFile(int32_t use, int32_t version);
    void InsertGroup(ePaletteList list, size_t index, int32_t version);

    // Members of files before version 130, read and dropped.
    int32_t m_OldValue = 0;
    std::string m_OldTexts[3];
};

// data\PrjOption.dat, else default\PrjOption.dat, else the options as they
// are (see LoadWithFallback).
sFallbackResult LoadPrjOption(cPrjOption& option, const sFallbackPolicy& policy = {}, cDataPrompt* pPrompt = nullptr);
// Writes the options to path through a temporary file, so a failed write
// keeps the old file. Ok when written, else why not.
sFileResult SavePrjOption(cPrjOption& option, const std::string& path);
