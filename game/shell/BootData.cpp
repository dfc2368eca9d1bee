#include "game/shell/BootData.h"

cBootData::cBootData() = default;

void cBootData::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_bUseDirect3D);
    AddInt(&m_bSkipDialog);
}

bool cBootData::LoadFrom(const std::string& path)
{
    cBootData read(*this);
    if (!read.Load(path)) {
        return false;
    }
    m_bUseDirect3D = read.m_bUseDirect3D;
    m_bSkipDialog = read.m_bSkipDialog;
    return true;
}
