#pragma once
// What a seed writer hands over for one fuzz target: its seed files and the
// words of its dictionary. The seed program (SeedMain.cpp) writes them into
// the fuzz tree at build time.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class cSeedSink {
public:
    // scratch: a folder where writers may put their files.
    cSeedSink(std::string target, std::string scratch);

    // One seed, named after what it holds (unique within the target).
    void Add(const std::string& name, const std::vector<uint8_t>& bytes);
    // A seed of a target whose first byte picks what the rest is read as.
    void Add(const std::string& name, uint8_t pick, const std::vector<uint8_t>& bytes);
    // A word of the format for the target's dictionary.
    void Keyword(const std::string& word);

    // A path in the scratch folder for a writer that writes files.
    std::string ScratchFile(const std::string& name) const;

    const std::string& Target() const { return m_Target; }
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& Seeds() const { return m_Seeds; }
    const std::vector<std::string>& Keywords() const { return m_Keywords; }

private:
    std::string m_Target;
    std::string m_Scratch;
    std::set<std::string> m_Names;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> m_Seeds;
    std::vector<std::string> m_Keywords;
};

// Stops the seed program with a message: a writer failed, or the reader
// refused a seed that should load.
[[noreturn]] void SeedFailure(const std::string& target, const std::string& what);

// Every target has a seed writer named "Write" + the target's name +
// "Seeds" (WriteStageFileSeeds for StageFileFuzz.cpp); the build lists them
// in this table, so a target without one does not link.
using SeedWriter = void (*)(cSeedSink& sink);
struct sSeedWriterEntry {
    const char* szTarget;
    SeedWriter pWrite;
};
extern const sSeedWriterEntry kSeedWriters[];
extern const size_t kSeedWriterCount;
