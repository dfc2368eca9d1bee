#include "framework/StdPlatform.h"

#include <filesystem>

#include "framework/Cp932.h"
#include "framework/SteadyClock.h"

void cStdPlatform::CloseMainWindow(bool)
{
    ++m_CloseRequests;
}

FILE* cStdPlatform::OpenFile(const std::string& path, const char* mode)
{
    return std::fopen(ToHostPath(path).c_str(), mode);
}

bool cStdPlatform::PathExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(ToHostPath(path), ec);
}

uint32_t cStdPlatform::TickCount()
{
    return static_cast<uint32_t>(SteadyMilliseconds());
}

std::string ToHostPath(const std::string& path)
{
    std::string out = path;
    for (size_t i = 0; i < out.size(); ++i) {
        if (IsCp932LeadByte(static_cast<uint8_t>(out[i])) && i + 1 < out.size()) {
            ++i;
        } else if (out[i] == '\\') {
            out[i] = '/';
        }
    }
    return out;
}
