/*
 * Keeps the three lists of the common palette valid around reading and writing. Read and Write
 * both call Normalize, which fills in default entries and validates against
 * CurrentProjectContext(), so the outcome depends on the context in force at that moment. Load
 * works on a copy, so a failed read does not reach this object.
 */
#include "data/project/Palette.h"

#include "data/files/RecordFile.h"
#include "data/records/PaletteList.h"

namespace {

template <class V>
void ClearInheritFlags(V& list)
{
    for (auto& entry : list) {
        entry.m_bbInherit.assign(entry.m_bbInherit.size(), 0);
    }
}

}  // namespace

cPalette::cPalette()
{
    Reset();
}

void cPalette::Reset()
{
    Clear();
    m_BlockList.assign(1, cEdBlock());
    m_CharaList.assign(1, cEdChara());
    m_ItemList.assign(1, cEdItem());
}

void cPalette::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    // The lists must be read in the order Write stores them. A failure skips the later lists and
    // Normalize, leaving the object part read.
    if (file.Failed() || !ReadFreshRecordVector(file, m_BlockList) || !ReadFreshRecordVector(file, m_CharaList) ||
        !ReadFreshRecordVector(file, m_ItemList)) {
        return;
    }
    // Entry 0 returns to its empty state whatever the file held; the checks cover lists stored
    // with no entries.
    if (!m_BlockList.empty()) m_BlockList[0].Reset();
    if (!m_CharaList.empty()) m_CharaList[0].Reset();
    if (!m_ItemList.empty()) m_ItemList[0].Reset();
    // Common entries never inherit.
    ClearInheritFlags(m_BlockList);
    ClearInheritFlags(m_CharaList);
    ClearInheritFlags(m_ItemList);
    Normalize();
}

void cPalette::Write(cDataFile& file)
{
    // Saving therefore also changes the palette in memory, not just the file.
    Normalize();
    cRecordBase::Write(file);
    WriteRecordVector(file, m_BlockList);
    WriteRecordVector(file, m_CharaList);
    WriteRecordVector(file, m_ItemList);
}

eLoadResult cPalette::Load(const std::string& path, const sReadOptions& options)
{
    return LoadRecordFile(*this, path, options);
}

sFileResult cPalette::Save(const std::string& path)
{
    return SaveRecordFile(*this, path);
}

void cPalette::Normalize()
{
    const cProjectContext& context = CurrentProjectContext();
    EnsureDefaultEntry(m_BlockList, context.DefaultBlock());
    EnsureDefaultEntry(m_CharaList, context.DefaultChara());
    EnsureDefaultEntry(m_ItemList, context.DefaultItem());
    ValidateAll(true);
}

void cPalette::FixReferences(int32_t deep)
{
    // Normalize passes true here. With false, the entries' own FixReferences runs only below,
    // after validation and for a nonzero deep.
    ValidateAll(false);
    if (deep) {
        const cProjectContext& context = CurrentProjectContext();
        for (auto& e : m_BlockList) e.FixReferences(context);
        for (auto& e : m_CharaList) e.FixReferences(context);
        for (auto& e : m_ItemList) e.FixReferences(context);
    }
}

void cPalette::ValidateAll(bool bFixReferences)
{
    const cProjectContext& context = CurrentProjectContext();
    ValidateEntries(m_BlockList, context, bFixReferences);
    ValidateEntries(m_CharaList, context, bFixReferences);
    ValidateEntries(m_ItemList, context, bFixReferences);
}
