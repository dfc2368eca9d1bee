#include "editor/stage/EditConfig.h"

#include "data/files/ProjectPathCheck.h"
#include "framework/DataVersion.h"

const char* const kDefaultTemplateStage = "data\\stg4\\Default.stg4_***";
const char* const kDefaultConvertFolder = "bmp\\convert";

cEditConfig::cEditConfig()
{
    Reset();
}

void cEditConfig::RegisterFields(int32_t version)
{
    ClearFieldTables();
    if (version <= 128) AddString(&m_strObsolete1);
    if (version >= 73) AddString(&m_strLastStage);
    if (version >= 288) {
        AddInt(&m_nBarHeight1);
        AddInt(&m_nBarHeight2);
    }
    if (version >= 130) {
        AddString(&m_strTemplateStage);
        AddInt(&m_nNewPaletteMode);
        AddString(&m_strNewPaletteFile);
    }
    if (version >= 95) {
        AddInt(&m_nBlockPage);
        AddInt(&m_nCharaPage);
        AddInt(&m_nItemPage);
    }
    if (version >= 198) {
        AddInt(&m_nResizeAnchorX);
        AddInt(&m_nResizeAnchorY);
    }
    if (version == 130) AddString(&m_strObsolete2);
    AddInt(&m_bEditPlacedEvent);
    AddInt(&m_bEditBeforePlacing);
    AddInt(&m_bAutoWorldNumbers);
    AddInt(&m_bUseTransparent);
    AddInt(&m_nTransparentColor);
    if (version >= 87) {
        AddInt(&m_bReplaceLineColor);
        AddInt(&m_nLineColorIn);
        AddInt(&m_nLineColorOut);
    }
    AddInt(&m_bOutputOverInput);
    AddString(&m_strOutputFolder);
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
    const cEditConfig before(*this);
    const int32_t version = ReadDataVersion;
    cRecordBase::Read(file);
    if (version >= 130) {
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

void cEditConfig::ConvertOldVersion(int32_t version)
{
    if (version < 198) {
        m_nResizeAnchorX = 0;
        m_nResizeAnchorY = 0;
    }
    if (version < 288) {
        m_nBarHeight1 = 20;
        m_nBarHeight2 = 28;
    }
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
