#pragma once
// What the stage editor's file and edit commands ask of the world around
// them: questions and messages for the user, the file choosers, the wait
// window, the threaded stage load and the memory left for the undo
// history. The stage editor's windows answer on Windows; tests answer with
// a scripted fake. Texts are CP932.

#include <cstdint>
#include <string>

#include "framework/DataFile.h"

class cStage;

// The extension of the stage files this program writes: "stg4_533".
std::string CurrentStageExtension();

class iStageFileHost {
public:
    virtual ~iStageFileHost() = default;

    // A question (kMbYesNo or kMbYesNoCancel); the answer is kIdYes, kIdNo
    // or kIdCancel.
    virtual int Ask(const std::string& text, const std::string& caption, uint32_t style) = 0;
    // A message box owned by the stage editor with an OK button.
    virtual void Tell(const std::string& text, const std::string& caption) = 0;
    // An error box ("エラー").
    virtual void ShowError(const std::string& text) = 0;

    // The choosers of stage and stage palette files: path receives the
    // chosen file's full path (the save choosers start from the name in
    // path, which may be empty). False when cancelled.
    virtual bool ChooseStageToOpen(std::string& path) = 0;
    virtual bool ChooseStageToSave(std::string& path) = 0;
    virtual bool ChoosePaletteToOpen(std::string& path) = 0;
    virtual bool ChoosePaletteToSave(std::string& path) = 0;

    // The wait window of a long step.
    virtual void BeginWait(const std::string& text, const std::string& caption) = 0;
    virtual void EndWait() = 0;

    // Loads a stage file into stage; a failure leaves the stage as it was
    // and is told by the caller.
    virtual eLoadResult LoadStage(cStage& stage, const std::string& path) = 0;
    // Memory the program may still take, in bytes: what the undo history
    // is fitted to and what an action known to take more makes room for.
    virtual uint64_t FreeMemory() = 0;
};

// The wait window for as long as a step runs, gone however the step ends.
class cHostWait {
public:
    cHostWait(iStageFileHost& host, const std::string& text, const std::string& caption) : m_Host(host)
    {
        m_Host.BeginWait(text, caption);
    }
    ~cHostWait() { End(); }
    cHostWait(const cHostWait&) = delete;
    cHostWait& operator=(const cHostWait&) = delete;
    // Gone before the step's end (before a box that follows it).
    void End()
    {
        if (m_bWaiting) {
            m_bWaiting = false;
            m_Host.EndWait();
        }
    }

private:
    iStageFileHost& m_Host;
    bool m_bWaiting = true;
};
