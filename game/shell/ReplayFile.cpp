/*
 * Writes and reads the replay format: a stage image, the input log and the progress, behind a
 * 4-byte data version. The three parts follow each other without an index, so each reader starts
 * where the previous one stopped, and that position also locates the end mark and the progress.
 * Reading fills a local replay and hands it to the caller only after the checks have passed.
 */
#include "game/shell/ReplayFile.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "data/files/RecordTable.h"
#include "framework/Platform.h"
#include "framework/WholeFile.h"
#include "game/data/PlayStage.h"

namespace {

// The top byte is widened to unsigned before the shift, since 0x80 or more would not fit a signed
// int after moving 24 bits. Bytes 15 02 00 00 give 533.
int32_t ReadLe32(const uint8_t* p)
{
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The stage reads itself; its end mark is the 4 bytes before where it
// stopped (files of the version that brought the mark may lack it).
bool ReadEmbeddedStage(cDataFile& file, const std::vector<uint8_t>& body, const sReplayReadConfig& config,
                       cStage& stage)
{
    {
        // Without a context in the config an empty one is in force. The scope covers only the
        // stage's own reading and ends before the mark is checked.
        const cProjectContext none;
        cProjectContextScope scope(config.pContext ? *config.pContext : none);
        stage.Read(file);
    }
    if (file.Failed()) {
        return false;
    }
    // The offset in the body where the stage stopped: with 1000 bytes and 300 remaining it is 700,
    // and the mark is bytes 696 to 699. The test for end below 4 keeps the pointer from falling
    // before the body.
    const size_t end = body.size() - static_cast<size_t>(file.Remaining());
    if (file.Version() > kVersionStageEndMark && (end < 4 || ReadLe32(body.data() + end - 4) != kStageEndMark)) {
        file.Fail("replay: the stage does not end in its end mark");
        return false;
    }
    return true;
}

}  // namespace

bool sReplay::HasProgress() const
{
    // Replays this game wrote before it kept its progress in them end in an
    // empty record (no numbers, no strings): they carry none either.
    static const std::vector<uint8_t> kEmptyRecord(8, 0);
    return Version >= kVersionReplayProgress && Progress != kEmptyRecord;
}

bool sReplay::ReadProgress(cRecordBase& progress) const
{
    // The stored bytes name no version, so the replay's own has to be passed or fields would be
    // read at the wrong places.
    cDataFile file(Progress, "replay progress", Version);
    progress.Read(file);
    return !file.Failed();
}

void WriteReplayTo(cDataFile& file, cInputLog& log, cStage& stage, const cStage& settings, cRecordBase& progress)
{
    // ReadReplayBytes takes the parts in this same order; changing it here means changing it
    // there.
    WriteStageImage(file, stage, settings);
    log.Write(file);
    progress.Write(file);
}

sFileResult WriteReplay(const std::string& path, cInputLog& log, cStage& stage, const cStage& settings,
                        cRecordBase& progress)
{
    sFileResult why;
    DataFilePtr file = OpenTableWrite(path, why);
    if (!file) {
        return why;
    }
    WriteReplayTo(*file, log, stage, settings, progress);
    return CloseTableWrite(file, path);
}

eReplayRead ReadReplay(const std::string& path, const sReplayReadConfig& config, sReplay& out,
                       cRecordBase* pProgress)
{
    // unique_ptr does not call fclose on a null handle, so a failed open needs no branch of its
    // own.
    std::unique_ptr<FILE, int (*)(FILE*)> fp(Platform().OpenFile(path, "rb"), &std::fclose);
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(fp.get(), config.MaxBytes, bytes)) {
    case eWholeFile::Read:
        return ReadReplayBytes(std::move(bytes), path, config, out, pProgress);
    case eWholeFile::TooLarge:
        return eReplayRead::TooLarge;
    default:
        return eReplayRead::Missing;
    }
}

eReplayRead ReadReplayBytes(std::vector<uint8_t> bytes, const std::string& name, const sReplayReadConfig& config,
                            sReplay& out, cRecordBase* pProgress)
{
    if (bytes.size() < 4) {
        return eReplayRead::Damaged;
    }
    sReplay read;
    read.Version = ReadLe32(bytes.data());
    // With the version removed, offsets into the body count from the stage's first byte.
    bytes.erase(bytes.begin(), bytes.begin() + 4);
    const std::vector<uint8_t>& body = bytes;
    cDataFile file(body, name, read.Version, StageImageReadOptions(config.Options));
    if (!ReadEmbeddedStage(file, body, config, read.Stage)) {
        return eReplayRead::Damaged;
    }
    read.Log.Read(file);
    if (file.Failed()) {
        return eReplayRead::Damaged;
    }
    // Asked only after the log has been read, so a file that is both cut short and without a hero
    // counts as Damaged.
    if (!read.Stage.HasPlayer()) {
        return eReplayRead::NoPlayer;
    }
    if (read.Version >= kVersionReplayProgress) {
        // All that the log left over is the progress; no length is stored for it.
        const size_t start = body.size() - static_cast<size_t>(file.Remaining());
        read.Progress.assign(body.begin() + static_cast<std::ptrdiff_t>(start), body.end());
        // An empty progress record is skipped, so it leaves the caller's record untouched like a
        // file without progress.
        if (pProgress && read.HasProgress() && !read.ReadProgress(*pProgress)) {
            return eReplayRead::Damaged;
        }
    }
    out = std::move(read);
    return eReplayRead::Loaded;
}
