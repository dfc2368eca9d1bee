/*
 * Holds the editor configuration's defaults and its reading, writing and comparison. The field
 * table describes the record part, while the window placements lie outside it and are handled by
 * loops that follow the record. Read restores the old state on failure; on success it converts old
 * versions, aligns the palette flags and checks the paths, in that order.
 */
#include "editor/stage/EditConfig.h"
#include "data/FormatVersions.h"

#include "data/files/ProjectPathCheck.h"

const char* const kDefaultTemplateStage = "data\\stg4\\Default.stg4_***";
const char* const kDefaultConvertFolder = "bmp\\convert";

cEditConfig::cEditConfig()
{
    // The integer fields have no initializers of their own, so they hold no defined values until
    // Reset has run.
    Reset();
}

const cFieldTable& cEditConfig::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strObsolete1).Until(kVersionConfigDropsOldText - 1),
        Str(m_strLastStage).From(kVersionConfigLastStage),
        Num(m_nBarHeight1).From(kVersionBarHeights),
        Num(m_nBarHeight2).From(kVersionBarHeights),
        Str(m_strTemplateStage).From(kVersionConfigTemplate),
        Num(m_nNewPaletteMode).From(kVersionConfigTemplate),
        Str(m_strNewPaletteFile).From(kVersionConfigTemplate),
        Num(m_nBlockPage).From(kVersionConfigEditorPages),
        Num(m_nCharaPage).From(kVersionConfigEditorPages),
        Num(m_nItemPage).From(kVersionConfigEditorPages),
        Num(m_nResizeAnchorX).From(kVersionResizeAnchors),
        Num(m_nResizeAnchorY).From(kVersionResizeAnchors),
        Str(m_strObsolete2).Only(kVersionConfigTemplate),
        Num(m_bEditPlacedEvent),
        Num(m_bEditBeforePlacing),
        Num(m_bAutoWorldNumbers),
        Num(m_bUseTransparent),
        Num(m_nTransparentColor),
        Num(m_bReplaceLineColor).From(kVersionConfigLineColors),
        Num(m_nLineColorIn).From(kVersionConfigLineColors),
        Num(m_nLineColorOut).From(kVersionConfigLineColors),
        Num(m_bOutputOverInput),
        Str(m_strOutputFolder),
    });
    return s_Fields;
}

void cEditConfig::Reset()
{
    Clear();
    m_nBarHeight1 = 20;
    m_nBarHeight2 = 28;
    m_strTemplateStage = kDefaultTemplateStage;
    m_nNewPaletteMode = kNewPaletteEmpty;
    m_bEditBeforePlacing = 1;
    m_bAutoWorldNumbers = 1;
    m_bUseTransparent = 1;
    m_nLineColorIn = 1;
    m_nLineColorOut = 15;
    m_strOutputFolder = kDefaultConvertFolder;
    for (cWindowPlace& place : m_WindowPlace) {
        place.Reset();
    }
}

void cEditConfig::SyncShownFlags()
{
    // The block palettes are the only source, so a flag set only on a character or item palette is
    // lost at the next successful read or the next write.
    m_WindowPlace[kWndCharaPalette1].m_bShown = m_WindowPlace[kWndBlockPalette1].m_bShown;
    m_WindowPlace[kWndItemPalette1].m_bShown = m_WindowPlace[kWndBlockPalette1].m_bShown;
    m_WindowPlace[kWndCharaPalette2].m_bShown = m_WindowPlace[kWndBlockPalette2].m_bShown;
    m_WindowPlace[kWndItemPalette2].m_bShown = m_WindowPlace[kWndBlockPalette2].m_bShown;
}

void cEditConfig::Read(cDataFile& file)
{
    if (file.Failed()) {
        return;
    }
    // The record and the placements are read straight into the members, so a failure halfway needs
    // this copy to go back to.
    const cEditConfig before(*this);
    const int32_t version = file.Version();
    cRecordBase::Read(file);
    // Files older than this leave the placements as they were before the read.
    if (version >= kVersionConfigTemplate) {
        for (cWindowPlace& place : m_WindowPlace) {
            place.Read(file);
        }
    }
    if (file.Failed()) {
        *this = before;
        return;
    }
    ConvertOldVersion(version);
    SyncShownFlags();
    CheckPaths(file.Path());
}

void cEditConfig::CheckPaths(const std::string& source)
{
    KeepProjectPath(m_strLastStage, "", "last stage", source);
    KeepProjectPath(m_strTemplateStage, kDefaultTemplateStage, "template stage", source);
    KeepProjectPath(m_strNewPaletteFile, "", "new-stage palette file", source);
    KeepProjectPath(m_strOutputFolder, kDefaultConvertFolder, "bitmap output folder", source);
}

void cEditConfig::Write(cDataFile& file)
{
    SyncShownFlags();
    cRecordBase::Write(file);
    // Array order is file order, and Read relies on it, so renumbering eEditWindow would give
    // stored placements to other windows.
    for (cWindowPlace& place : m_WindowPlace) {
        place.Write(file);
    }
}

int cEditConfig::IsEqual(const cEditConfig& other) const
{
    if (!cRecordBase::IsEqual(other)) {
        return 0;
    }
    for (int32_t i = 0; i < kEditWindowCount; ++i) {
        if (!m_WindowPlace[i].IsEqual(other.m_WindowPlace[i])) {
            return 0;
        }
    }
    return 1;
}
