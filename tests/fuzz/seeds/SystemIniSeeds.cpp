// System.ini files as the bundled project and a player write them: Windows
// and Unix line ends, comments after values, a start file with and without
// its carriage return, a NUL end, a file without its "Exit" line.

#include <string>
#include <vector>

#include "seeds/SeedSink.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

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

void WriteSystemIniSeeds(cSeedSink& sink)
{
    sink.Add("windows", Bytes(IniText("\r\n", "")));
    sink.Add("unix", Bytes(IniText("\n", "")));
    sink.Add("comments", Bytes(IniText("\r\n", "Bpp=32 // depth\r\nDirect3D = 0\r\n")));
    sink.Add("start-file", Bytes(IniText("\r\n", "FreeStage=data\\stg4\\World1-1.stg4_533\r\n")));
    sink.Add("start-file-slash", Bytes(IniText("\n", "FreeStage=data\\stg4\\a.stg4/x\n")));
    std::string nul = IniText("\n", "");
    nul.insert(nul.find("Exit"), std::string(1, '\0'));
    sink.Add("nul-end", Bytes(nul));
    sink.Add("no-exit", Bytes("Direct3D=0\r\nWindowMode=1\r\n"));
    for (const char* word : {"Direct3D", "WindowMode", "Bpp", "VSync", "ShowFps", "FreeStage", "Exit", "=", "//",
                             "\r\n", ".stg4_533"}) {
        sink.Keyword(word);
    }
}
