/*
 * Builds the whole project folder in one pass: folders first, then pictures, sounds, default
 * records, sample records and settings, and last the encoded stage tune. All steps share one
 * cSampleOutput, which gathers their write failures, so the result is decided only at the end.
 */
#include "sample/SampleProject.h"

#include "data/files/ProjectPaths.h"
#include "framework/Platform.h"
#include "sample/SampleDatabase.h"
#include "sample/SamplePictures.h"
#include "sample/SampleRecordFiles.h"
#include "sample/SampleSettings.h"
#include "sample/SampleSounds.h"

namespace {

// Folders of the path table that no folder table names.
const char* const kOtherFolders[] = {"default", "default\\database", "default\\stg4"};

// Must run before any file is written, since cSampleOutput::Write opens files without making their
// folders.
void MakeFolders(cSampleOutput& out)
{
    for (const char* folder : EditorFolders) {
        out.MakeFolder(folder);
    }
    for (const char* folder : ProjectFolders) {
        out.MakeFolder(folder);
    }
    for (const char* folder : kOtherFolders) {
        out.MakeFolder(folder);
    }
}

// The stage tune goes through a WAV file beside the OGG, removed afterwards.
bool EncodeStageTune(cSampleOutput& out, const sSampleConfig& config)
{
    const std::string wav = std::string(kStageMusicFile) + ".wav";
    out.Write(wav, StageTune().EncodeWav(16));
    // Also true after a failure in any earlier step, as out is shared; the encoder is then not
    // run.
    if (!out.IsOk()) {
        return true;  // the write failure is the result
    }
    // The encoder gets host paths, while the platform calls below take the platform layer's own.
    const bool bEncoded = config.EncodeOgg(out.HostPath(wav), out.HostPath(kStageMusicFile));
    Platform().RemoveFile(out.Path(wav));
    return bEncoded && Platform().PathExists(out.Path(kStageMusicFile));
}

}  // namespace

eSampleResult WriteSampleProject(const sSampleConfig& config, std::string* pFailed)
{
    cSampleOutput out(config.Folder);
    // MakeFolder only makes folders below this one, so the project folder itself is made here.
    if (!Platform().IsFolder(config.Folder) && !Platform().CreateFolder(config.Folder)) {
        if (pFailed) {
            *pFailed = config.Folder;
        }
        return eSampleResult::WriteFailed;
    }
    MakeFolders(out);
    WriteSamplePictures(out);
    WriteSampleSounds(out);
    WriteDefaultFiles(out, WriteDefaultDatabase(out));
    cDatabase database = WriteSampleDatabase(out);
    WriteSampleFiles(out, database);
    // Comes after WriteSampleFiles, so the sample's own stages are written before the
    // screen-effect table is.
    if (config.bHeavyStage) {
        WriteEveryScreenEffect(out, database);
        WriteHeavyStage(out, database);
    }
    out.WriteText("System.ini", SampleSystemIni());
    const bool bEncoded = !config.EncodeOgg || EncodeStageTune(out, config);
    // Write failures are tested before the encoder's result, because EncodeStageTune returns true
    // when it stops for one.
    if (!out.IsOk()) {
        if (pFailed) {
            *pFailed = out.Failed();
        }
        return eSampleResult::WriteFailed;
    }
    if (!bEncoded) {
        if (pFailed) {
            *pFailed = kStageMusicFile;
        }
        return eSampleResult::EncodeFailed;
    }
    return eSampleResult::Ok;
}
