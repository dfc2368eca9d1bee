#include "data/project/PrjOption.h"

#include "data/records/PaletteElement.h"
#include "data/files/ProjectPaths.h"
#include "data/records/RecordListCompare.h"
#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "framework/FormatString.h"
#include "framework/Log.h"

namespace {

constexpr ePaletteList kLists[kPaletteListCount] = {ePaletteList::Block, ePaletteList::Chara, ePaletteList::Item};
constexpr size_t kFlagCounts[kPaletteListCount] = {kBlockInheritCount, kCharaInheritCount, kItemInheritCount};
constexpr int32_t kOldWindowPlaceCount = 11;

// A window placement as files of versions 71 to 129 hold it; read and
// dropped.
class cOldWindowPlace : public cRecordBase {
public:
    void RegisterFields(int32_t version) override
    {
        ClearFieldTables();
        if (version >= 72) AddInt(&m_Values[0]);
        for (int32_t i = 1; i <= 4; ++i) AddInt(&m_Values[i]);  // x, y, width, height
        if (version >= 122) AddInt(&m_Values[5]);
    }

private:
    int32_t m_Values[6] = {};
};

size_t ListIndex(ePaletteList list)
{
    return static_cast<size_t>(list);
}

// Default elements are compared whole, also when they show no picture.
bool ElementsDiffer(const cEdBlock& a, const cEdBlock& b)
{
    return !a.IsEqual(b) || a.m_bbInherit != b.m_bbInherit || RecordFieldListsDiffer(a.m_CondList, b.m_CondList);
}

bool ElementsDiffer(const cEdChara& a, const cEdChara& b)
{
    return !a.IsEqual(b) || a.m_bbInherit != b.m_bbInherit || RecordFieldListsDiffer(a.m_CondList, b.m_CondList) ||
           RecordListsDiffer(a.m_FlowList, b.m_FlowList);
}

bool ElementsDiffer(const cEdItem& a, const cEdItem& b)
{
    return !a.IsEqual(b) || a.m_bbInherit != b.m_bbInherit || RecordFieldListsDiffer(a.m_CondList, b.m_CondList) ||
           RecordListsDiffer(a.m_CmdList, b.m_CmdList);
}

}  // namespace

cPrjOption::cPrjOption()
{
    Reset();
}

void cPrjOption::RegisterFields(int32_t version)
{
    ClearFieldTables();
    if (version < 130) {
        AddInt(&m_OldValue);
        for (std::string& text : m_OldTexts) {
            AddString(&text);
        }
    }
    // One stored field per parent kind.
    for (int32_t use = 0; use < kPrjInheritUseCount && version >= 51; ++use) {
        if (use == kInheritUsePlacedCommon && version < 70) {
            continue;
        }
        for (int32_t& kind : m_nnParentKind[use]) {
            AddInt(&kind);
        }
    }
    AddInt(&m_bFindGame);
    if (version >= 142) {
        AddInt(&m_nOldVersionPolicy);
    }
    AddString(&m_strGamePath);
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
    std::vector<uint8_t>* placed = m_bbInherit[kInheritUsePlacedCommon];
    placed[ListIndex(ePaletteList::Block)][1] = 0;
    for (size_t group : {4, 5, 33, 35}) {
        placed[ListIndex(ePaletteList::Chara)][group] = 0;
    }
    placed[ListIndex(ePaletteList::Item)][1] = 0;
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

const std::vector<uint8_t>& cPrjOption::InheritFlags(ePrjInheritUse use, ePaletteList list) const
{
    return m_bbInherit[use][ListIndex(list)];
}

void cPrjOption::Read(cDataFile& file)
{
    if (file.Failed()) {
        return;
    }
    const cPrjOption before(*this);
    const int32_t version = ReadDataVersion;
    cRecordBase::Read(file);
    if (!file.Failed() && version >= 120) {
        m_DefBlock.Read(file);
        m_DefChara.Read(file);
        m_DefItem.Read(file);
    }
    for (int32_t i = 0; i < kOldWindowPlaceCount && version >= 71 && version <= 129 && !file.Failed(); ++i) {
        cOldWindowPlace place;
        place.Read(file);
    }
    ReadFlagVectors(file, version);
    if (file.Failed()) {
        *this = before;
        return;
    }
    if (version < kDataVersion) {
        ConvertOld(version);
    }
    // The defaults are where inheritance starts; they take from nothing.
    for (std::vector<uint8_t>* p : {&m_DefBlock.m_bbInherit, &m_DefChara.m_bbInherit, &m_DefItem.m_bbInherit}) {
        p->assign(p->size(), 0);
    }
}

void cPrjOption::ReadFlagVectors(cDataFile& file, int32_t version)
{
    if (file.Failed() || version < 50) {
        return;
    }
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        if (use == kInheritUsePlacedCommon && version < 70) {
            continue;
        }
        for (std::vector<uint8_t>& flags : m_bbInherit[use]) {
            if (!ReadInheritFlags(file, flags)) {
                return;
            }
        }
    }
}

void cPrjOption::ConvertOld(int32_t version)
{
    if (version < 142) m_nOldVersionPolicy = kOldVersionMove;
    ConvertOldFlags(version);
}

// Only the vectors the file held are in its version's order; the others
// keep the current defaults.
bool cPrjOption::IsFlagUseInFile(int32_t use, int32_t version)
{
    return version >= 50 && (use != kInheritUsePlacedCommon || version >= 70);
}

void cPrjOption::ConvertOldFlags(int32_t version)
{
    if (version <= 80) {
        for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
            if (IsFlagUseInFile(use, version)) {
                m_bbInherit[use][ListIndex(ePaletteList::Chara)].resize(kCharaInheritCount, 0);
            }
        }
    }
    if (version < 88) {
        InsertGroup(ePaletteList::Block, 5, version);
        InsertGroup(ePaletteList::Chara, 14, version);
        InsertGroup(ePaletteList::Item, 7, version);
    }
    if (version < 92) {
        for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
            if (IsFlagUseInFile(use, version)) {
                m_bbInherit[use][ListIndex(ePaletteList::Block)].resize(kBlockInheritCount, 0);
            }
        }
    }
    if (version < 105) InsertGroup(ePaletteList::Chara, 3, version);
    if (version < 168) InsertGroup(ePaletteList::Chara, 27, version);
    if (version <= 200) InsertGroup(ePaletteList::Chara, 24, version);
    if (version < 210) InsertGroup(ePaletteList::Chara, 21, version);
}

// A group added later: new stage palette entries keep their own, placed
// cells take it from their parent.
void cPrjOption::InsertGroup(ePaletteList list, size_t index, int32_t version)
{
    const size_t l = ListIndex(list);
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        if (!IsFlagUseInFile(use, version)) {
            continue;
        }
        std::vector<uint8_t>& flags = m_bbInherit[use][l];
        flags.resize(kFlagCounts[l], 0);
        InsertShifting<uint8_t>(flags, index, use == kInheritUseStageEntry ? 0 : 1);
    }
}

void cPrjOption::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    m_DefBlock.Write(file);
    m_DefChara.Write(file);
    m_DefItem.Write(file);
    for (auto& flags : m_bbInherit) {
        for (const std::vector<uint8_t>& list : flags) {
            WriteInheritFlags(file, list);
        }
    }
}

int cPrjOption::IsEqual(const cPrjOption& other) const
{
    if (!cRecordBase::IsEqual(other) || ElementsDiffer(m_DefBlock, other.m_DefBlock) ||
        ElementsDiffer(m_DefChara, other.m_DefChara) || ElementsDiffer(m_DefItem, other.m_DefItem)) {
        return 0;
    }
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        for (size_t l = 0; l < kPaletteListCount; ++l) {
            if (m_bbInherit[use][l] != other.m_bbInherit[use][l]) {
                return 0;
            }
        }
    }
    return 1;
}

int LoadPrjOption(cPrjOption& option, cDataPrompt* pPrompt)
{
    const char* dataPath = ProjectPaths[kPathPrjOption];
    const char* defaultPath = ProjectPaths[kPathPrjOption + 1];
    bool bDamaged = false;
    if (LoadRecordFile(option, dataPath, &bDamaged, pPrompt)) {
        return 1;
    }
    LoadRecordFile(option, defaultPath, nullptr, pPrompt);
    if (!bDamaged) {
        SavePrjOption(option, dataPath);
    }
    return 1;
}

int SavePrjOption(cPrjOption& option, const std::string& path)
{
    return SaveRecordFile(option, path);
}
