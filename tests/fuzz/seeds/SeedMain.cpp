// The seed program: writes each fuzz target's seed corpus and dictionary.
//   fuzz_seeds OUT
// OUT/<target>/ gets the seeds (replacing what was there) and OUT/<target>.dict
// the dictionary of a target that has keywords.

#include <cstdio>
#include <filesystem>
#include <string>

#include "seeds/SeedSink.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// A dictionary entry: the word in quotes, every byte outside plain ASCII
// (and the quote and backslash) as \xNN.
std::string DictEntry(const std::string& word)
{
    std::string out = "\"";
    for (unsigned char c : word) {
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            char hex[5];
            std::snprintf(hex, sizeof(hex), "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"\n";
}

void WriteTarget(const fs::path& out, const cSeedSink& sink)
{
    const fs::path folder = out / sink.Target();
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : sink.Seeds()) {
        if (!WriteFileBytes((folder / name).string(), bytes)) {
            SeedFailure(sink.Target(), "cannot write " + (folder / name).string());
        }
    }
    const fs::path dict = out / (sink.Target() + ".dict");
    fs::remove(dict);
    if (!sink.Keywords().empty()) {
        std::string text;
        for (const std::string& word : sink.Keywords()) {
            text += DictEntry(word);
        }
        if (!WriteFileBytes(dict.string(), std::vector<uint8_t>(text.begin(), text.end()))) {
            SeedFailure(sink.Target(), "cannot write " + dict.string());
        }
    }
    std::printf("fuzz seeds: %-16s %3zu seeds, %3zu keywords\n", sink.Target().c_str(), sink.Seeds().size(),
                sink.Keywords().size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path scratch = out / ".scratch";
    for (size_t i = 0; i < kSeedWriterCount; ++i) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        cSeedSink sink(kSeedWriters[i].szTarget, scratch.string());
        kSeedWriters[i].pWrite(sink);
        if (sink.Seeds().empty()) {
            SeedFailure(sink.Target(), "no seeds");
        }
        WriteTarget(out, sink);
    }
    fs::remove_all(scratch);
    return 0;
}
