#pragma once
// Builds the bytes of a small Windows program file from the file format's
// layout: DOS header, PE headers (32- or 64-bit), one ".rsrc" section with
// a string table. No code: enough for readers of its resources. Header
// only, so the fuzz seed writers can use it as well.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct sPeString {
    uint32_t Id;
    std::u16string Text;
    uint16_t Language = 0x409;
};

namespace pe_builder {

inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A resource directory of id entries, each pointing at a child offset
// (with the high bit for subdirectories).
inline void PutDirectory(std::vector<uint8_t>& b, size_t at, const std::vector<std::pair<uint32_t, uint32_t>>& entries)
{
    Put16(b, at + 14, static_cast<uint32_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        Put32(b, at + 16 + 8 * i, entries[i].first);
        Put32(b, at + 20 + 8 * i, entries[i].second);
    }
}

}  // namespace pe_builder

constexpr uint32_t kPeSectionRva = 0x1000;
constexpr uint32_t kPeSectionFileOffset = 0x200;

// The resource section of a string table: blocks of 16 strings by block
// id, one language each.
inline std::vector<uint8_t> BuildStringResources(const std::vector<sPeString>& strings)
{
    using namespace pe_builder;
    std::map<std::pair<uint32_t, uint16_t>, std::vector<std::u16string>> blocks;
    for (const sPeString& s : strings) {
        auto& block = blocks[{s.Id / 16 + 1, s.Language}];
        block.resize(16);
        block[s.Id % 16] = s.Text;
    }
    std::map<uint32_t, std::vector<std::pair<uint16_t, const std::vector<std::u16string>*>>> byId;
    for (const auto& [key, block] : blocks) {
        byId[key.first].push_back({key.second, &block});
    }
    const uint32_t typeDir = 24;
    uint32_t at = typeDir + 16 + 8 * static_cast<uint32_t>(byId.size());
    std::vector<std::pair<uint32_t, uint32_t>> types;
    std::vector<uint32_t> nameDirs;
    for (const auto& [id, languages] : byId) {
        types.push_back({id, 0x80000000u | at});
        nameDirs.push_back(at);
        at += 16 + 8 * static_cast<uint32_t>(languages.size());
    }
    uint32_t dataEntries = at;
    at += 16 * static_cast<uint32_t>(blocks.size());
    std::vector<uint8_t> b(at);
    PutDirectory(b, 0, {{6, 0x80000000u | typeDir}});
    PutDirectory(b, typeDir, types);
    size_t n = 0;
    for (const auto& [id, languages] : byId) {
        std::vector<std::pair<uint32_t, uint32_t>> entries;
        for (const auto& [language, pBlock] : languages) {
            const uint32_t entry = dataEntries + 16 * static_cast<uint32_t>(entries.size());
            entries.push_back({language, entry});
            const uint32_t start = static_cast<uint32_t>(b.size());
            for (const std::u16string& text : *pBlock) {
                b.push_back(static_cast<uint8_t>(text.size()));
                b.push_back(static_cast<uint8_t>(text.size() >> 8));
                for (char16_t c : text) {
                    b.push_back(static_cast<uint8_t>(c));
                    b.push_back(static_cast<uint8_t>(c >> 8));
                }
            }
            Put32(b, entry, kPeSectionRva + start);
            Put32(b, entry + 4, static_cast<uint32_t>(b.size()) - start);
        }
        PutDirectory(b, nameDirs[n++], entries);
        dataEntries += 16 * static_cast<uint32_t>(entries.size());
    }
    return b;
}

// The whole file, the resource section at kPeSectionFileOffset.
inline std::vector<uint8_t> BuildPeImage(const std::vector<uint8_t>& resources, bool b64 = false)
{
    using namespace pe_builder;
    const uint32_t pe = 0x40;
    const uint32_t optionalSize = b64 ? 240 : 224;
    const uint32_t sections = pe + 24 + optionalSize;
    std::vector<uint8_t> b(kPeSectionFileOffset, 0);
    b[0] = 'M';
    b[1] = 'Z';
    Put32(b, 0x3C, pe);
    Put32(b, pe, 0x00004550u);
    Put16(b, pe + 4, b64 ? 0x8664 : 0x14c);
    Put16(b, pe + 6, 1);
    Put16(b, pe + 20, optionalSize);
    const uint32_t opt = pe + 24;
    Put16(b, opt, b64 ? 0x20b : 0x10b);
    const uint32_t countAt = b64 ? 108 : 92;
    Put32(b, opt + countAt, 16);
    Put32(b, opt + countAt + 4 + 16, kPeSectionRva);
    Put32(b, opt + countAt + 4 + 20, static_cast<uint32_t>(resources.size()));
    const char name[] = ".rsrc";
    for (size_t i = 0; i < 5; ++i) {
        b[sections + i] = static_cast<uint8_t>(name[i]);
    }
    Put32(b, sections + 8, static_cast<uint32_t>(resources.size()));
    Put32(b, sections + 12, kPeSectionRva);
    Put32(b, sections + 16, static_cast<uint32_t>(resources.size()));
    Put32(b, sections + 20, kPeSectionFileOffset);
    b.insert(b.end(), resources.begin(), resources.end());
    return b;
}

inline std::vector<uint8_t> BuildPeImage(const std::vector<sPeString>& strings, bool b64 = false)
{
    return BuildPeImage(BuildStringResources(strings), b64);
}
