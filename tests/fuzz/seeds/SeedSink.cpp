/*
 * Collects one target's seeds and dictionary words in memory, in the order given. Writing them out
 * is left to the caller. Both forms of Add pass the same name check, and a bad name ends the
 * program.
 */
#include "seeds/SeedSink.h"

#include <cstdio>
#include <cstdlib>

cSeedSink::cSeedSink(std::string target, std::string scratch)
    : m_Target(std::move(target)), m_Scratch(std::move(scratch))
{
}

void cSeedSink::Add(const std::string& name, const std::vector<uint8_t>& bytes)
{
    // insert comes last, so only a name that passed the other two tests is recorded.
    if (name.empty() || name.find('/') != std::string::npos || !m_Names.insert(name).second) {
        SeedFailure(m_Target, "seed name \"" + name + "\" is empty, a path or given twice");
    }
    m_Seeds.emplace_back(name, bytes);
}

void cSeedSink::Add(const std::string& name, uint8_t pick, const std::vector<uint8_t>& bytes)
{
    // Pick 2 with bytes 7, 8 gives the seed 2, 7, 8.
    std::vector<uint8_t> seed{pick};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    Add(name, seed);
}

void cSeedSink::Keyword(const std::string& word)
{
    m_Keywords.push_back(word);
}

std::string cSeedSink::ScratchFile(const std::string& name) const
{
    return m_Scratch + "/" + name;
}

void SeedFailure(const std::string& target, const std::string& what)
{
    std::fprintf(stderr, "fuzz seeds of %s: %s\n", target.c_str(), what.c_str());
    std::exit(1);
}
