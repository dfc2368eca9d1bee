/*
 * Builds the path of a stage palette's blend table from a name and reads the file into the
 * caller's buffer, which must hold kBlendTableSize bytes.
 */
#include "game/engine/BlendTable.h"

#include <cstdio>

#include "framework/Cp932Text.h"
#include "framework/Platform.h"
#include "game/engine/Draw.h"

bool ReadBlendTable(const cDisplay& display, uint8_t* table, const char* path)
{
    if (DDIsDirect3D(display)) {
        return true;
    }
    FILE* fp = path ? Platform().OpenFile(path, "rb") : nullptr;
    if (!fp) {
        return false;
    }
    std::fread(table, 1, kBlendTableSize, fp);
    std::fclose(fp);
    return true;
}

bool BlendTablePath(const std::string& name, std::string& path)
{
    path.clear();
    // An embedded null would cut the path short when it is used as a C string.
    if (name.empty() || name.find('\0') != std::string::npos) {
        return false;
    }
    // The second byte of a double-byte CP932 character can equal the backslash, so the name is
    // walked by character and only single-byte ones are tested.
    for (size_t i = 0; i < name.size(); i += Cp932CharSize(name, i)) {
        const char c = name[i];
        if (Cp932CharSize(name, i) == 1 && (c == '\\' || c == '/' || c == ':')) {
            return false;
        }
    }
    path = "bmp\\hbt\\hbt" + name + ".dat";
    return true;
}
