// Arbitrary bytes as System.ini, read with the factory keys and with a key
// list a project renamed: the read never keeps a start file outside its
// buffer's bounds, and a failed read leaves nothing the defaults don't
// replace.

#include <cstdint>
#include <cstdlib>

#include "data/project/SystemData.h"
#include "game/shell/SystemIni.h"

namespace {

void Read(const uint8_t* data, size_t size, const IniKeyList& keys)
{
    sSystemIniSettings settings;
    SetIniDefaults(settings, keys);
    ParseSystemIni(data, size, settings, keys);
    const size_t n = settings.FreeStage.size();
    if (n >= kStartFileSize || (n == 1)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const IniKeyList factory = cSystemData().m_cgIniKeys;
    static const IniKeyList renamed = [] {
        IniKeyList keys = cSystemData().m_cgIniKeys;
        keys[0].m_strKey = "D3D";
        keys[5].m_strKey = "";
        keys.push_back(keys[1]);
        return keys;
    }();
    Read(data, size, factory);
    Read(data, size, renamed);
    return 0;
}
