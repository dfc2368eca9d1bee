// System.ini as a player or the bundled project writes it: Windows and Unix
// line ends, comments after values, a start file with and without its
// carriage return, a NUL end, a file without its "Exit" line. The keys of
// the factory settings are the dictionary.

#include "data/project/SystemData.h"
#include "game/shell/SystemIni.h"
#include "seeds/SeedSink.h"

namespace {

std::string IniText(const char* lineEnd, const std::string& extra)
{
    const char* lines[] = {"Direct3D=1", "WindowMode=1", "Bpp=0", "VSync=2", "ShowFps=1"};
    std::string text;
    for (const char* line : lines) {
        text += std::string(line) + lineEnd;
    }
    return text + extra + "Exit" + lineEnd;
}

void AddText(cSeedSink& sink, const std::string& name, const std::string& text)
{
    sink.Add(name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

void WriteSystemIniSeeds(cSeedSink& sink)
{
    const IniKeyList keys = cSystemData().m_cgIniKeys;
    std::string nul = IniText("\n", "");
    nul.insert(nul.find("Exit"), std::string(1, '\0'));
    const std::pair<const char*, std::string> read[] = {
        {"windows", IniText("\r\n", "")},
        {"unix", IniText("\n", "")},
        {"comments", IniText("\r\n", "Bpp=32 // depth\r\nDirect3D = 0\r\n")},
        {"start-file", IniText("\r\n", "FreeStage=data\\stg4\\World1-1.stg4_533\r\n")},
        {"start-file-slash", IniText("\n", "FreeStage=data\\stg4\\a.stg4/x\n")},
        {"nul-end", nul},
    };
    for (const auto& [name, text] : read) {
        sSystemIniSettings settings;
        SetIniDefaults(settings, keys);
        if (!ParseSystemIni(reinterpret_cast<const uint8_t*>(text.data()), text.size(), settings, keys)) {
            SeedFailure(sink.Target(), std::string(name) + ": the reader refuses it");
        }
        AddText(sink, name, text);
    }
    AddText(sink, "no-exit", "Direct3D=0\r\nWindowMode=1\r\n");

    for (const cIniKey& key : keys) {
        sink.Keyword(key.m_strKey);
        sink.Keyword(key.m_strKey + "=");
    }
    for (const char* szWord : {"Exit", "=", "\r\n", "//", " // "}) {
        sink.Keyword(szWord);
    }
}
