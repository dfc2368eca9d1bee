/*
 * Lists the record's two stored fields for the base class and loads a file through a temporary
 * copy, from which the fields are taken over only after a full load.
 */
#include "game/shell/BootData.h"

const cFieldTable& cBootData::Fields() const
{
    static const cFieldTable s_Fields(*this, {
                                                 Num(m_bUseDirect3D),
                                                 Num(m_bSkipDialog),
                                             });
    return s_Fields;
}

bool cBootData::LoadFrom(const std::string& path)
{
    cBootData read(*this);
    if (read.Load(path) != eLoadResult::Loaded) {
        return false;
    }
    m_bUseDirect3D = read.m_bUseDirect3D;
    m_bSkipDialog = read.m_bSkipDialog;
    return true;
}
