/*
 * Opens a project file through the platform, reads it whole up to kMaxOggFile and lets
 * CheckOggVorbis judge the bytes.
 */
#include <memory>
#include <vector>

#include "framework/Platform.h"
#include "framework/WholeFile.h"
#include "framework/vox/OggCheck.h"

eOggFile CheckOggFile(const std::string& path)
{
    // Closes the file on every return; a null handle is not closed and ends as Missing.
    std::unique_ptr<FILE, int (*)(FILE*)> fp(Platform().OpenFile(path, "rb"), &std::fclose);
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(fp.get(), kMaxOggFile, bytes)) {
    case eWholeFile::Read:
        return CheckOggVorbis(bytes.data(), bytes.size());
    case eWholeFile::TooLarge:
        return eOggFile::TooLarge;
    default:
        return eOggFile::Missing;
    }
}
