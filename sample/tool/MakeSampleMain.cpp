// Writes the bundled project into a folder:
//   MakeSample [--oggenc PATH] [--heavy] FOLDER
// With --oggenc the stage tune is encoded to OGG Vorbis by that program;
// with --heavy the heavy stage for measuring play is written too.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/DataVersion.h"
#include "sample/SampleProject.h"

namespace {

std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// oggenc quietly, with a fixed stream serial number so that every run
// writes the same bytes.
bool RunOggenc(const std::string& oggenc, const std::string& wav, const std::string& ogg)
{
    const std::string command =
        Quoted(oggenc) + " -Q -q 3 --serial 20533 -o " + Quoted(ogg) + " " + Quoted(wav);
    return std::system(command.c_str()) == 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: MakeSample [--oggenc PATH] [--heavy] FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string oggenc;
    std::string folder;
    bool bHeavy = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--oggenc" && i + 1 < argc) {
            oggenc = argv[++i];
        } else if (arg == "--heavy") {
            bHeavy = true;
        } else if (folder.empty() && !arg.empty() && arg[0] != '-') {
            folder = arg;
        } else {
            return Usage();
        }
    }
    if (folder.empty()) {
        return Usage();
    }
    sSampleConfig config;
    config.Folder = folder;
    config.bHeavyStage = bHeavy;
    if (!oggenc.empty()) {
        config.EncodeOgg = [&oggenc](const std::string& wav, const std::string& ogg) {
            return RunOggenc(oggenc, wav, ogg);
        };
    }
    std::string failed;
    switch (WriteSampleProject(config, &failed)) {
    case eSampleResult::Ok:
        return 0;
    case eSampleResult::WriteFailed:
        std::fprintf(stderr, "MakeSample: could not write %s\n", failed.c_str());
        return 1;
    case eSampleResult::EncodeFailed:
        std::fprintf(stderr, "MakeSample: could not encode %s\n", failed.c_str());
        return 1;
    }
    return 1;
}
