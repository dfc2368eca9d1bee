/*
 * Loads a stage for play and turns each way it can end into a result of its own. Prepare settles
 * the path, Run reads into the loader's private stage, and Finish judges that read and moves it
 * into the request's stage, so a refused load leaves the caller's stages as they were. The steps
 * depend on that order, each using what the one before stored. The remaining functions word the
 * refusals, estimate the memory a play needs, and write and read the stage image, which joins a
 * settings copy with borrowed palettes and layers.
 */
#include "game/data/PlayStage.h"

#include <new>
#include <optional>
#include <utility>

#include "data/files/ProjectPaths.h"
#include "data/stage/StageBytes.h"
#include "data/stage/StageRecovery.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/Platform.h"
#include "game/data/PlayReferences.h"

namespace {

// "<ステージファイル|リプレイファイル> path をプレイできません！"
std::string CannotPlayText(ePlayFile file, const std::string& path)
{
    const char* kind = file == ePlayFile::Replay ? "リプレイファイル" : "ステージファイル";
    std::string text;
    FormatString(text, "%s %s をプレイできません！", kind, path.c_str());
    return text;
}

}  // namespace

bool CheckStageIntact(const std::string& path)
{
    // Only the Damaged state refuses a file; every other state of the end mark passes.
    return StageEndMarkState(path) != eStageEndMark::Damaged;
}

void ReportPlayStageLoad(ePlayStageLoad result, const std::string& path, const std::string& reason)
{
    switch (result) {
    case ePlayStageLoad::Damaged:
        LogBoth("ステージファイル %s が破損しています！", path.c_str());
        ErrorBoxF("ステージファイル %s が破損しています！", path.c_str());
        break;
    case ePlayStageLoad::Unreadable: {
        std::string text;
        FormatString(text, "ステージファイル %s の読み込みに失敗しました！", path.c_str());
        ReportFileFailure(text, WhyNotLoaded(eLoadResult::Damaged, path));
        break;
    }
    case ePlayStageLoad::NoPlayer:
        LogBoth("主人公が配置されていないのでプレイできません！");
        ErrorBoxF("主人公が配置されていないのでプレイできません！");
        break;
    case ePlayStageLoad::NoMemory:
        ReportPlayNoMemory(ePlayFile::Stage, path);
        break;
    case ePlayStageLoad::MissingRow:
        ReportMissingRow(ePlayFile::Stage, path, reason);
        break;
    case ePlayStageLoad::Loaded:
    case ePlayStageLoad::NotFound:
    case ePlayStageLoad::Stopped:
        break;
    }
    // Comes after the switch, so the message is put up before the window is asked to close.
    if (ClosesTheGame(result)) {
        Platform().CloseMainWindow(false);
    }
}

void ReportPlayNoMemory(ePlayFile file, const std::string& path)
{
    ReportFileFailure(CannotPlayText(file, path), FileFailure(eFileError::NoMemory));
}

void ReportMissingRow(ePlayFile file, const std::string& path, const std::string& reason)
{
    ReportRefusedFile(CannotPlayText(file, path), reason);
}

// m_Path is taken from m_Request because the parameter has already been moved from. This relies on
// m_Request being declared before m_Path, as members are initialised in the order of declaration.
cPlayStageLoader::cPlayStageLoader(sPlayStageRequest request)
    : m_Request(std::move(request)), m_Path(m_Request.Path)
{
}

bool cPlayStageLoader::Prepare()
{
    // The search runs only for Newest; a Named request goes on with its path as given.
    if (m_Request.Version == eStageVersion::Newest &&
        !FindLatestVersionFile(m_Path, m_Request.Path, FileExtensions[kExtStage])) {
        m_Result = ePlayStageLoad::NotFound;
        return false;
    }
    // Copied before the path is made relative; the other way round, Chosen would lose the path as
    // the search gave it.
    m_Chosen = m_Path;
    MakeRelativePath(m_Path);
    if (!CheckStageIntact(m_Path)) {
        m_Result = ePlayStageLoad::Damaged;
        return false;
    }
    return true;
}

void cPlayStageLoader::Run(const std::function<bool()>& stopCheck)
{
    // Either source stops the read: the flag RequestStop sets, or the caller's check, which is
    // asked only while the flag is clear.
    m_Read.m_StopRequested = [this, &stopCheck] { return m_bStop.load() || (stopCheck && stopCheck()); };
    try {
        if (m_Request.pContext) {
            // The scope covers this load alone and ends with it, also when the load throws.
            cProjectContextScope scope(*m_Request.pContext);
            m_Loaded = m_Read.Load(m_Path, m_Request.Options);
        } else {
            m_Loaded = m_Read.Load(m_Path, m_Request.Options);
        }
    } catch (const std::bad_alloc&) {
        // What was read is let go with the copy being read.
        m_Loaded = eLoadResult::NoMemory;
    }
    // The callable refers to stopCheck, which is only sure to exist during this call, while m_Read
    // lives on and may be moved into the stage in play.
    m_Read.m_StopRequested = nullptr;
}

ePlayStageLoad cPlayStageLoader::Finish()
{
    // A stop request wins over every other outcome: even a read that ended well is not handed over
    // if the flag was set before this point.
    if (m_Loaded == eLoadResult::Stopped || m_bStop.load()) {
        m_Result = ePlayStageLoad::Stopped;
    } else if (m_Loaded == eLoadResult::NoMemory ||
               (m_Loaded == eLoadResult::Loaded && m_Request.FreeMemory && !PlayFitsMemory(m_Read, m_Request.FreeMemory(), m_Request.BytesPerCharacter))) {
        // Drops what was read at once, since memory is what ran short.
        m_Read = cStage();
        m_Result = ePlayStageLoad::NoMemory;
    } else if (m_Loaded != eLoadResult::Loaded) {
        m_Result = ePlayStageLoad::Unreadable;
    } else if (!m_Read.HasPlayer()) {
        m_Result = ePlayStageLoad::NoPlayer;
    } else if (const std::optional<sMissingRow> missing =
                   m_Request.pContext ? FindMissingRow(m_Read, m_Path, *m_Request.pContext) : std::nullopt) {
        // A missing row can only be found when there is a context, so pContext is not null here.
        m_Reason = MissingRowReason(*missing, *m_Request.pContext);
        m_Result = ePlayStageLoad::MissingRow;
    } else {
        // Set before the move, so that the flag travels with the stage.
        m_Read.m_bSearchNewest = m_Request.Version == eStageVersion::Newest ? 1 : 0;
        if (m_Request.pStage) {
            *m_Request.pStage = std::move(m_Read);
            // The settings come from the stage just handed over, because m_Read has been moved
            // from by now.
            if (m_Request.pSettings) {
                CopyStageSettings(*m_Request.pStage, *m_Request.pSettings);
            }
        }
        m_Result = ePlayStageLoad::Loaded;
    }
    return m_Result;
}

bool PlayFitsMemory(const cStage& stage, uint64_t freeMemory, uint64_t bytesPerCharacter)
{
    uint64_t actors = 0;
    for (size_t i = 0; i < stage.m_CharaLayer.size(); ++i) {
        const cEdChara& chara = stage.m_CharaLayer[i];
        if (chara.m_GraphicNo != 0 && chara.m_Control == 1) {
            // For example, with 100000 bytes per character and a record of 2000 bytes with what it
            // holds, each counted character adds 100000 + 4 * 2000 = 108000 bytes.
            actors += bytesPerCharacter + kActorRecordCopies * (sizeof(cEdChara) + HeldBytes(chara));
        }
    }
    return freeMemory >= StageCellBytes(stage) + actors + kPlayMemoryMargin;
}

void CopyStageSettings(const cStage& from, cStage& to)
{
    to.CopyFrom(from);
    to.m_BackList = from.m_BackList;
    to.m_VarNames = from.m_VarNames;
    for (int32_t i = 0; i < kAutoVanishCount; ++i) {
        to.m_AutoVanish[i] = from.m_AutoVanish[i];
    }
    to.m_Ranking = from.m_Ranking;
    // Empties the layers and palettes of the destination, whatever it held before. The two
    // arguments must therefore be different stages, or the source would lose its own.
    FreeRecordVector(to.m_BlockLayer);
    FreeRecordVector(to.m_CharaLayer);
    FreeRecordVector(to.m_ItemLayer);
    FreeRecordVector(to.m_PaletteBlocks);
    FreeRecordVector(to.m_PaletteCharas);
    FreeRecordVector(to.m_PaletteItems);
}

void WriteStageImage(cDataFile& file, cStage& stage, const cStage& settings)
{
    // The stage writer lays the image out: a stage with the copy's settings
    // borrows the palette and the layers of the stage for the write.
    stage.Normalize();
    cStage image;
    CopyStageSettings(settings, image);
    // Swapping twice restores both sides, so one lambda both lends and takes back. Between the two
    // calls the stage has the image's empty vectors, and nothing may use its cells or palettes.
    auto lend = [&image, &stage] {
        image.m_PaletteBlocks.swap(stage.m_PaletteBlocks);
        image.m_PaletteCharas.swap(stage.m_PaletteCharas);
        image.m_PaletteItems.swap(stage.m_PaletteItems);
        image.m_BlockLayer.swap(stage.m_BlockLayer);
        image.m_CharaLayer.swap(stage.m_CharaLayer);
        image.m_ItemLayer.swap(stage.m_ItemLayer);
    };
    lend();
    image.WriteImage(file);
    lend();
}

sReadOptions StageImageReadOptions(sReadOptions options)
{
    options.bCellsByPosition = true;
    return options;
}

eLoadResult ReadStageImage(const std::vector<uint8_t>& bytes, int32_t version, cStage& stage,
                           const cProjectContext& context, const sReadOptions& options)
{
    cDataFile file(bytes, "stage image", version, StageImageReadOptions(options));
    cStage read;
    {
        cProjectContextScope scope(context);
        read.Read(file);
    }
    // A stopped read also counts as failed, so the two are told apart only inside this branch.
    // Either way the caller's stage keeps its content.
    if (file.Failed()) {
        return file.Stopped() ? eLoadResult::Stopped : eLoadResult::Damaged;
    }
    stage = std::move(read);
    return eLoadResult::Loaded;
}
