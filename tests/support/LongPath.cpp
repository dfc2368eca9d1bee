/*
 * Nests folders until the path has kPathBytes bytes; a path already that long comes back
 * unchanged, and folders made before a failure stay.
 */
#include "LongPath.h"

#include "framework/FileDialogAnswer.h"
#include "framework/Platform.h"

std::string MakeFolderTooLongToKeep(const std::string& folder)
{
    std::string deep = folder;
    while (deep.size() < kPathBytes) {
        deep += "\\";
        for (int i = 0; i < 40; ++i) {
            deep += "表";
        }
        if (!Platform().CreateFolder(deep)) {
            return std::string();
        }
    }
    return deep;
}
