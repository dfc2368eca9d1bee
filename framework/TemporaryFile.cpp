#include "framework/TemporaryFile.h"

#include "framework/Platform.h"

namespace {

constexpr int kMaxNames = 1000;

}  // namespace

sTemporaryFile CreateTemporaryBeside(const std::string& path)
{
    sTemporaryFile temporary;
    for (int n = 1; n <= kMaxNames; ++n) {
        const std::string name = path + ".~" + std::to_string(n) + ".tmp";
        temporary.pFile = Platform().CreateNewFile(name);
        if (temporary.pFile) {
            temporary.Path = name;
            return temporary;
        }
        if (!Platform().PathExists(name)) {
            break;  // not the name: the folder or the disk
        }
    }
    return temporary;
}
