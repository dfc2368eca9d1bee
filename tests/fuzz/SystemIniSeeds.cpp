// Writes the seed files of the System.ini fuzz target into the folder
// given, as a player or the bundled project writes the file: Windows and
// Unix line ends, comments after values, a start file with and without its
// carriage return, a NUL end, a file without its "Exit" line. Each seed is
// read back first: one the reader refuses stops the build.

#include <cstdio>
#include <string>
#include <vector>

#include "data/project/SystemData.h"
#include "game/shell/SystemIni.h"
#include "SeedWrite.h"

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    std::string nul = IniText("\n", "");
    nul.insert(nul.find("Exit"), std::string(1, '\0'));
    const std::pair<const char*, std::string> seeds[] = {
        {"windows", IniText("\r\n", "")},
        {"unix", IniText("\n", "")},
        {"comments", IniText("\r\n", "Bpp=32 // depth\r\nDirect3D = 0\r\n")},
        {"start-file", IniText("\r\n", "FreeStage=data\\stg4\\World1-1.stg4_533\r\n")},
        {"start-file-slash", IniText("\n", "FreeStage=data\\stg4\\a.stg4/x\n")},
        {"nul-end", nul},
    };
    const IniKeyList keys = cSystemData().m_cgIniKeys;
    bool bOk = true;
    for (const auto& [name, text] : seeds) {
        sSystemIniSettings settings;
        SetIniDefaults(settings, keys);
        if (!ParseSystemIni(reinterpret_cast<const uint8_t*>(text.data()), text.size(), settings, keys)) {
            std::fprintf(stderr, "seed %s is not read\n", name);
            bOk = false;
        }
        bOk = WriteSeedFile(folder + "/" + name, text) && bOk;
    }
    bOk = WriteSeedFile(folder + "/no-exit", "Direct3D=0\r\nWindowMode=1\r\n") && bOk;
    return bOk ? 0 : 1;
}
