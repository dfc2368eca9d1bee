/*
 * Reads lines of keys and values byte by byte into the settings, with one parser serving both a
 * memory block and an open file. ParseIni alternates ReadKey and ReadValue, finds the key's place
 * in the project's list and hands that place to ApplyValue, which picks the setting.
 * SetIniDefaults belongs before a parse, since settings whose keys are not met keep what they
 * held.
 */
#include "game/shell/SystemIni.h"

#include <climits>
#include <cstdio>

#include "framework/Platform.h"

namespace {

// Lies outside 0 to 255, so a 0xFF byte is not taken for the end; fgetc's EOF has to equal it for
// a file to end the same way.
constexpr int kEnd = -1;

enum class eIniStep {
    Value,    // the key ended with "=": a value follows
    NextKey,  // the line had no "=": the next key follows
    Done,     // "Exit" line or NUL byte: the reading succeeded
    Failed    // the file ended first
};

// Bytes from memory or from an open file, one at a time.
class cIniBytes {
public:
    cIniBytes(const uint8_t* data, size_t size) : m_pData(data), m_Size(size) {}
    explicit cIniBytes(FILE* fp) : m_pFile(fp) {}

    int Next()
    {
        if (m_pFile) {
            return std::fgetc(m_pFile);
        }
        return m_Pos < m_Size ? m_pData[m_Pos++] : kEnd;
    }

private:
    const uint8_t* m_pData = nullptr;
    size_t m_Size = 0;
    size_t m_Pos = 0;
    FILE* m_pFile = nullptr;
};

// Text kept in a buffer of kIniTextSize bytes: what does not fit is dropped.
void AppendBounded(std::string& text, int c)
{
    if (text.size() < kIniTextSize - 1) {
        text.push_back(static_cast<char>(c));
    }
}

eIniStep ReadKey(cIniBytes& in, std::string& key)
{
    key.clear();
    for (;;) {
        const int c = in.Next();
        switch (c) {
        case kEnd:
            return eIniStep::Failed;
        case '\0':
            return eIniStep::Done;
        // Blanks and carriage returns drop out wherever they stand in a key, so "Exit" also
        // matches on a line ending in CR LF.
        case '\r':
        case ' ':
        case '\t':
            break;
        case '=':
            return eIniStep::Value;
        case '\n':
            return key == "Exit" ? eIniStep::Done : eIniStep::NextKey;
        default:
            AppendBounded(key, c);
            break;
        }
    }
}

// False when the file ended inside the value.
bool ReadValue(cIniBytes& in, std::string& value)
{
    value.clear();
    for (;;) {
        const int c = in.Next();
        switch (c) {
        case kEnd:
            return false;
        case '\0':
        case '\t':
        case '\n':
        case ' ':
        case '/':
            // The rest of the line is left to ReadKey. In "Bpp=16 // depth" the value ends at the
            // blank, then "//depth" is read as a key and dropped for having no "=".
            return true;
        default:
            AppendBounded(value, c);
            break;
        }
    }
}

// The value's leading decimal integer, as atoi reads it; a number beyond the
// 32-bit range stops at its limit.
int32_t LeadingInteger(const std::string& value)
{
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || (value[i] >= '\t' && value[i] <= '\r'))) {
        ++i;
    }
    bool bNegative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        bNegative = value[i] == '-';
        ++i;
    }
    int64_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        // Holding n one above INT32_MAX stops further digits from overflowing it and still lets a
        // minus sign reach INT32_MIN. "99999999999" is held at 2147483648 and returned as
        // 2147483647, with a minus as -2147483648.
        if (n > static_cast<int64_t>(INT32_MAX) + 1) {
            n = static_cast<int64_t>(INT32_MAX) + 1;
        }
    }
    n = bNegative ? -n : n;
    return static_cast<int32_t>(n > INT32_MAX ? INT32_MAX : n);
}

void ApplyValue(int32_t entry, const std::string& value, sSystemIniSettings& settings)
{
    int32_t* const ints[] = {&settings.Direct3D, &settings.WindowMode, &settings.Bpp, &settings.VSync,
                             &settings.ShowFps};
    // The order of the pointers is the order of the project's keys. An unknown key comes as -1 and
    // fails both tests, so its value is read but has no effect.
    if (entry >= 0 && entry < 5) {
        *ints[entry] = LeadingInteger(value);
    } else if (entry == 5 && value.size() >= 2 && value.size() < kStartFileSize) {
        settings.FreeStage = value;
    }
}

int32_t FindKey(const std::string& key, const IniKeyList& keys)
{
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].m_strKey == key) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int ParseIni(cIniBytes& in, sSystemIniSettings& settings, const IniKeyList& keys)
{
    std::string key;
    std::string value;
    // Lines without "=", blank ones included, count as passes too.
    for (int32_t pass = 0; pass < kIniMaxPasses; ++pass) {
        const eIniStep step = ReadKey(in, key);
        if (step == eIniStep::Done) {
            return 1;
        }
        if (step == eIniStep::Failed) {
            return 0;
        }
        if (step == eIniStep::NextKey) {
            continue;
        }
        if (!ReadValue(in, value)) {
            return 0;
        }
        ApplyValue(FindKey(key, keys), value, settings);
    }
    return 1;
}

}  // namespace

void SetIniDefaults(sSystemIniSettings& settings, const IniKeyList& keys)
{
    settings.Direct3D = keys.At(0).m_nDefault;
    settings.WindowMode = keys.At(1).m_nDefault;
    settings.Bpp = keys.At(2).m_nDefault;
    settings.VSync = keys.At(3).m_nDefault;
    settings.ShowFps = keys.At(4).m_nDefault;
    const std::string& text = keys.At(5).m_strDefault;
    settings.FreeStage = text.size() < kStartFileSize ? text : std::string();
}

int ParseSystemIni(const uint8_t* data, size_t size, sSystemIniSettings& settings, const IniKeyList& keys)
{
    cIniBytes in(data, size);
    return ParseIni(in, settings, keys);
}

int ReadSystemIni(const std::string& file, sSystemIniSettings& settings, const IniKeyList& keys)
{
    // Binary mode gives the parser the file's bytes unchanged, the same as ParseSystemIni sees
    // them in memory.
    FILE* fp = Platform().OpenFile(file, "rb");
    if (!fp) {
        return 0;
    }
    cIniBytes in(fp);
    const int result = ParseIni(in, settings, keys);
    std::fclose(fp);
    return result;
}
