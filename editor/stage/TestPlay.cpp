/*
 * Starts the game program on the open stage and follows its process until it ends. StartTestPlay
 * finds the program, passes the gate, has the program confirmed, saves the stage and launches.
 * PrepareStage frees the undo history on the way; TakeGameNotice or TakeGameGone rebuilds it once
 * the game has ended. cTestPlayState carries the running mark, start time and process id between
 * these calls, along with the programs already confirmed.
 */
#include "editor/stage/TestPlay.h"

#include <algorithm>

#include "editor/stage/ProgramStrings.h"
#include "framework/FormatString.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/Platform.h"

namespace {

bool IsExeName(const std::string& name)
{
    std::string extension;
    if (!GetExtension(extension, name) || extension.size() != 3) {
        return false;
    }
    // Lowers ASCII letters only, independent of the locale, so "GAME.Exe" matches too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return extension == "exe";
}

// A program named by the project options came with the project: whoever
// made it chose it, so it is shown before it first runs.
bool ConfirmProgram(const cPrjOption& option, cTestPlayState& state, iStageFileHost& host,
                    const std::string& program)
{
    // Only a yes is remembered; after a no the question comes again at the next start.
    if (option.m_bFindGame || state.IsConfirmed(program)) {
        return true;
    }
    std::string text;
    FormatString(text, "プロジェクトオプションで指定されたゲームプログラムを起動します。\n%s\nよろしいですか？",
                 program.c_str());
    if (host.Ask(text, "テストプレイの確認", kMbYesNo) != kIdYes) {
        return false;
    }
    state.Confirm(program);
    return true;
}

// The stage is saved with everything the game reads of it.
bool PrepareStage(sStageDocument& doc, iStageFileHost& host)
{
    if (doc.Current.m_FilePath.empty()) {
        host.ShowError("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
        return false;
    }
    if (!doc.Stage.HasPlayer()) {
        host.Tell("プレイヤーが配置されていません！", kErrorCaption);
        return false;
    }
    if (!IsSaved(SaveStageDocument(doc, true, host))) {
        host.ShowError("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
        return false;
    }
    SaveCommonPalette(doc, host);
    doc.Current.m_bModified = false;
    // Comes after the save has succeeded, so the refusals above leave the history in place.
    doc.Current.m_Undo.Free();
    return true;
}

// The quotes keep a path with spaces together as one argument.
std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

}  // namespace

bool IsGameProgramFile(const std::string& path)
{
    std::u16string text;
    // A file that cannot be read counts as not being the game, just like one with another text.
    return ReadProgramStringFile(path, 1, text) && text == u"GAME";
}

bool ListExeFiles(std::vector<std::string>& names)
{
    std::string folder;
    std::vector<sFolderEntry> entries;
    if (!Platform().CurrentFolder(folder) || !Platform().ListFolder(folder, entries)) {
        return false;
    }
    for (const sFolderEntry& entry : entries) {
        if (!entry.bFolder && IsExeName(entry.Name)) {
            names.push_back(entry.Name);
        }
    }
    // Sorted so that FindGameProgram, which takes the first match, does not depend on the order
    // the folder is listed in.
    std::sort(names.begin(), names.end());
    return !names.empty();
}

std::string FindGameProgram(const cPrjOption& option)
{
    if (option.m_bFindGame) {
        std::vector<std::string> names;
        // The result can be ignored: without names the loop below finds nothing and the empty
        // string is returned.
        ListExeFiles(names);
        for (const std::string& name : names) {
            if (IsGameProgramFile(name)) {
                return name;
            }
        }
        return std::string();
    }
    const std::string& path = option.m_strGamePath;
    return !path.empty() && Platform().PathExists(path) && !Platform().IsFolder(path) ? path : std::string();
}

eTestPlayGate cTestPlayState::Gate(uint32_t now) const
{
    if (!m_bRunning) {
        return eTestPlayGate::Start;
    }
    // The unsigned difference stays right when the clock wraps: a start at 0xFFFFFF00 and now at
    // 0x100 give 512 ms. A quick second start is dropped silently, a later one gets the message.
    return now - m_StartTime < kRelaunchQuietMs ? eTestPlayGate::Ignore : eTestPlayGate::Refuse;
}

void cTestPlayState::Begin(uint32_t now)
{
    m_bRunning = true;
    m_StartTime = now;
    // While the id is 0 the game has not been launched yet, and both AcceptNotice and ForgetIfGone
    // return false.
    m_ProcessId = 0;
}

void cTestPlayState::Abort()
{
    m_bRunning = false;
    m_ProcessId = 0;
}

bool cTestPlayState::AcceptNotice(uint32_t senderProcessId) const
{
    return m_bRunning && m_ProcessId != 0 && senderProcessId == m_ProcessId;
}

void cTestPlayState::End()
{
    Abort();
}

// True once for each game that went away: End clears the running mark, so the next call returns
// false.
bool cTestPlayState::ForgetIfGone(bool bGameAlive)
{
    if (!m_bRunning || m_ProcessId == 0 || bGameAlive) {
        return false;
    }
    End();
    return true;
}

bool cTestPlayState::IsConfirmed(const std::string& program) const
{
    // Compared as an absolute path, the form Confirm stores, so the same file name in another
    // folder is asked about anew.
    std::string full = program;
    MakeAbsolutePath(full);
    return m_Confirmed.count(full) != 0;
}

void cTestPlayState::Confirm(const std::string& program)
{
    std::string full = program;
    MakeAbsolutePath(full);
    m_Confirmed.insert(full);
}

eTestPlayStart StartTestPlay(sStageDocument& doc, cTestPlayState& state, iStageFileHost& host,
                             iGameLauncher& launcher, bool bWholeGame)
{
    const std::string program = FindGameProgram(doc.Option);
    if (program.empty()) {
        host.ShowError("ゲームプログラムが見つかりません！");
        return eTestPlayStart::Stopped;
    }
    // A game that went away without a notice would still count as running, and the gate below
    // would refuse the start.
    TakeGameGone(doc, state, host, launcher.IsGameAlive());
    const uint32_t now = launcher.Now();
    const eTestPlayGate gate = state.Gate(now);
    if (gate != eTestPlayGate::Start) {
        if (gate == eTestPlayGate::Refuse) {
            host.ShowError("二重起動はできません！");
        }
        return eTestPlayStart::Stopped;
    }
    if (!ConfirmProgram(doc.Option, state, host, program)) {
        return eTestPlayStart::Stopped;
    }
    // Marked as running before the stage is saved, so a start arriving meanwhile meets the gate.
    // Each failure from here on has to call Abort, or later starts would be refused.
    state.Begin(now);
    if (doc.bStageOpen && !PrepareStage(doc, host)) {
        state.Abort();
        return eTestPlayStart::Stopped;
    }
    const std::string parameters = bWholeGame ? std::string() : Quoted(doc.Current.m_FilePath);
    const uint32_t processId = launcher.Launch(program, parameters);
    if (processId == 0) {
        state.Abort();
        host.ShowError("ゲームプログラムが呼び出せません！");
        return eTestPlayStart::Failed;
    }
    state.Launched(processId);
    return eTestPlayStart::Launched;
}

bool TakeGameNotice(sStageDocument& doc, cTestPlayState& state, iStageFileHost& host, uint32_t senderProcessId,
                    uintptr_t kind)
{
    if (!state.AcceptNotice(senderProcessId)) {
        return false;
    }
    // Other kinds from the running game are accepted with true but change nothing here.
    if (kind == kGameNoticeEnded) {
        // PrepareStage frees the history only for a stage with a path, so without one there is
        // nothing to make anew.
        if (!doc.Current.m_FilePath.empty()) {
            RebuildUndo(doc, host);
        }
        state.End();
    }
    return true;
}

bool TakeGameGone(sStageDocument& doc, cTestPlayState& state, iStageFileHost& host, bool bGameAlive)
{
    // ForgetIfGone has already ended the state; what is left is the same rebuild as after an end
    // notice.
    if (!state.ForgetIfGone(bGameAlive)) {
        return false;
    }
    if (!doc.Current.m_FilePath.empty()) {
        RebuildUndo(doc, host);
    }
    return true;
}
