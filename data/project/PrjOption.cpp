/*
 * Holds the project options: a default block, character and item, plus a parent kind and a set of
 * inherit flags for each pairing of inheritance use and palette list. Read takes the stored
 * fields, the defaults and the flag vectors in the order Write puts them out, with version tests
 * for older files, and restores the earlier state if anything fails. LoadPrjOption and
 * SavePrjOption connect the record to the project's files.
 */
#include "data/project/PrjOption.h"

#include "data/files/ProjectFileLoad.h"
#include "data/files/ProjectPaths.h"
#include "data/FormatVersions.h"
#include "data/records/PaletteEntry.h"

namespace {

// Must stay in ePaletteList order, because Reset uses one index for these counts and for the lists
// in m_bbInherit.
constexpr size_t kFlagCounts[kPaletteListCount] = {kBlockInheritCount, kCharaInheritCount, kItemInheritCount};

size_t ListIndex(ePaletteList list)
{
    return static_cast<size_t>(list);
}

}  // namespace

cPrjOption::cPrjOption()
{
    Reset();
}

const cFieldTable& cPrjOption::Fields() const
{
    // Built on the first call with that object as the base, then returned for every cPrjOption.
    // The Until and From marks tie a field to a range of file versions.
    static const cFieldTable s_Fields(*this, {
        Num(m_OldValue).Until(kVersionConfigTemplate - 1),
        Str(m_OldTexts[0]).Until(kVersionConfigTemplate - 1),
        Str(m_OldTexts[1]).Until(kVersionConfigTemplate - 1),
        Str(m_OldTexts[2]).Until(kVersionConfigTemplate - 1),
        NumEach(m_nnParentKind[kInheritUseStageEntry]).From(kVersionOptionParentKinds),
        NumEach(m_nnParentKind[kInheritUsePlacedCommon]).From(kVersionOptionPlacedCommon),
        NumEach(m_nnParentKind[kInheritUsePlacedStage]).From(kVersionOptionParentKinds),
        Num(m_bFindGame),
        Num(m_nOldVersionPolicy).From(kVersionOldVersionPolicy),
        Str(m_strGamePath),
    });
    return s_Fields;
}

void cPrjOption::Reset()
{
    Clear();
    m_DefBlock.Reset();
    m_DefBlock.m_GraphicNo = 1;
    m_DefChara.Reset();
    m_DefChara.m_GraphicNo = 1;
    m_DefItem.Reset();
    m_DefItem.m_GraphicNo = 1;
    for (size_t l = 0; l < kPaletteListCount; ++l) {
        m_nnParentKind[kInheritUseStageEntry][l] = kInheritNone;
        m_nnParentKind[kInheritUsePlacedCommon][l] = kInheritCommon;
        m_nnParentKind[kInheritUsePlacedStage][l] = kInheritStage;
        m_bbInherit[kInheritUseStageEntry][l].assign(kFlagCounts[l], 0);
        m_bbInherit[kInheritUsePlacedCommon][l].assign(kFlagCounts[l], 1);
    }
    // Placed cells keep their own conditions, and characters their own
    // direction, group and held item.
    cInheritFlags* placed = m_bbInherit[kInheritUsePlacedCommon];
    placed[ListIndex(ePaletteList::Block)][1] = 0;
    // These are direct subscripts, so kCharaInheritCount must stay above 35, and the block and
    // item counts above 1.
    for (size_t group : {4, 5, 33, 35}) {
        placed[ListIndex(ePaletteList::Chara)][group] = 0;
    }
    placed[ListIndex(ePaletteList::Item)][1] = 0;
    // Must follow the clearing above: the copy carries the zeros along, so character flags 4, 5,
    // 33 and 35 are off for both placed uses.
    for (size_t l = 0; l < kPaletteListCount; ++l) {
        m_bbInherit[kInheritUsePlacedStage][l] = placed[l];
    }
    m_bFindGame = 1;
    m_strGamePath.clear();
    m_nOldVersionPolicy = kOldVersionMove;
}

int32_t cPrjOption::ParentKind(ePrjInheritUse use, ePaletteList list) const
{
    return m_nnParentKind[use][ListIndex(list)];
}

const cInheritFlags& cPrjOption::InheritFlags(ePrjInheritUse use, ePaletteList list) const
{
    return m_bbInherit[use][ListIndex(list)];
}

void cPrjOption::Read(cDataFile& file)
{
    if (file.Failed()) {
        return;
    }
    // The reads below overwrite members in place, so a copy is kept to put back if the file fails
    // part way.
    const cPrjOption before(*this);
    const int32_t version = file.Version();
    cRecordBase::Read(file);
    // Older files hold no default entries; the ones already in the object stay.
    if (!file.Failed() && version >= kVersionOptionDefaults) {
        m_DefBlock.Read(file);
        m_DefChara.Read(file);
        m_DefItem.Read(file);
    }
    // Has to come between the defaults and the flags, since the file is read in sequence. Write
    // stores nothing at this point.
    SkipOldWindowPlaces(file);
    ReadFlagVectors(file, version);
    if (file.Failed()) {
        *this = before;
        return;
    }
    if (version < kDataVersion) {
        ConvertOld(version);
    }
    // The defaults are where inheritance starts; they take from nothing.
    for (cInheritFlags* p : {&m_DefBlock.m_bbInherit, &m_DefChara.m_bbInherit, &m_DefItem.m_bbInherit}) {
        // Keeps the number of flags and sets each to 0. It runs after ConvertOld, so flags set by
        // a conversion are cleared too.
        p->assign(p->size(), 0);
    }
}

// A use that the file's version lacks keeps the flags it had. There is no return value; Read
// checks file.Failed() afterwards.
void cPrjOption::ReadFlagVectors(cDataFile& file, int32_t version)
{
    for (int32_t use = 0; use < kPrjInheritUseCount && !file.Failed(); ++use) {
        if (!IsFlagUseInFile(use, version)) {
            continue;
        }
        for (cInheritFlags& flags : m_bbInherit[use]) {
            if (!flags.Read(file)) {
                return;
            }
        }
    }
}

// Stores the current layout without version tests. A change to the order or contents here needs a
// matching change in Read, which must still accept older files.
void cPrjOption::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    m_DefBlock.Write(file);
    m_DefChara.Write(file);
    m_DefItem.Write(file);
    for (auto& flags : m_bbInherit) {
        for (const cInheritFlags& list : flags) {
            list.Write(file);
        }
    }
}

int cPrjOption::IsEqual(const cPrjOption& other) const
{
    // The default entries are compared whole, also when they show no picture.
    if (!cRecordBase::IsEqual(other) || m_DefBlock.Differs(other.m_DefBlock) || m_DefChara.Differs(other.m_DefChara) ||
        m_DefItem.Differs(other.m_DefItem)) {
        return 0;
    }
    // The flag vectors are not part of Fields(), so they need a comparison of their own.
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        for (size_t l = 0; l < kPaletteListCount; ++l) {
            if (m_bbInherit[use][l] != other.m_bbInherit[use][l]) {
                return 0;
            }
        }
    }
    return 1;
}

sFallbackResult LoadPrjOption(cPrjOption& option, const sFallbackPolicy& policy, cDataPrompt* pPrompt)
{
    // RecordFileActions leaves BuiltIn empty, so when neither file loads, the values already in
    // option serve as the built-in ones.
    return LoadWithFallback(DataPath(kPathPrjOption), DefaultPath(kPathPrjOption), RecordFileActions(option), policy,
                            pPrompt);
}

sFileResult SavePrjOption(cPrjOption& option, const std::string& path)
{
    return SaveRecordFile(option, path);
}
