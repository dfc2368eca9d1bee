#include "game/shell/BootData.h"

#include "data/files/RecordFile.h"

cBootData::cBootData() = default;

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
    return LoadRecordFile(*this, path) == eLoadResult::Loaded;
}
