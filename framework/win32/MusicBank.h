#pragma once
// The project's background music: a list of slots, each naming an OGG file
// or a Standard MIDI File, played one at a time on the OGG engine (cVox) or
// the MIDI stream player (cMidi).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/CheckedVector.h"
#include "framework/win32/MidiPlayer.h"
#include "framework/win32/Vox.h"

// Why a slot played nothing: the file tried and the reason.
struct sMusicFailure {
    std::string Path;
    std::string Reason;
};

class cMusicBank {
public:
    enum eKind : int32_t { KindUnknown = 0, KindOgg = 1, KindMidi = 2 };
    enum eEngine : int32_t { EngineNone = 0, EngineOgg = 1, EngineMidi = 2 };

    cMusicBank() = default;
    ~cMusicBank() { Release(); }
    cMusicBank(const cMusicBank&) = delete;
    cMusicBank& operator=(const cMusicBank&) = delete;

    // The name tables belong to the caller and must outlive the bank; they
    // are made at least slotCount long. Slots start as kind 0 (unknown: try
    // the OGG name, then the MIDI name).
    int Init(int32_t playerCount, std::vector<std::string>* pOggNames, std::vector<std::string>* pMidiNames,
             int32_t slotCount);
    void SetCount(int32_t playerCount);
    int SetFile(int32_t slot, const std::string& path);
    // 0 when nothing could be played; the file and the reason are then kept
    // (LastFailure) and written to the report log and the error log.
    int Play(int32_t player, int32_t slot, bool bLoop, bool bMidiPause, bool bForce);
    void Stop();
    void Release();

    bool IsEnabled() const { return m_bEnabled; }
    int32_t CurrentSlot() const { return m_CurrentSlot; }
    // The last Play's failure; empty after a Play that played or did
    // nothing, and after SetFile.
    const sMusicFailure& LastFailure() const { return m_LastFailure; }
    int32_t Kind(int32_t slot) const { return m_Kinds.IsValidIndex(slot) ? m_Kinds[static_cast<size_t>(slot)] : -1; }
    int32_t Engine(int32_t player) const
    {
        return m_Engines.IsValidIndex(player) ? m_Engines[static_cast<size_t>(player)] : -1;
    }
    cVox& Vox() { return m_Vox; }
    cMidi& Midi() { return m_Midi; }

private:
    bool PlaySlot(int32_t player, int32_t slot, bool bLoop, bool bMidiPause);
    void NoteFailure(int32_t slot);

    bool m_bEnabled = false;
    cVox m_Vox;
    cMidi m_Midi;
    std::vector<std::string>* m_pOggNames = nullptr;
    std::vector<std::string>* m_pMidiNames = nullptr;
    cCheckedVector<int32_t, eIndexClose::PostClose> m_Kinds;
    int32_t m_CurrentSlot = -1;
    cCheckedVector<int32_t, eIndexClose::PostClose> m_Engines;
    sMusicFailure m_LastFailure;
};

// The box a music preview shows when Play failed: "読み込み失敗！", then
// the file and the reason when they are known.
std::string MusicFailureMessage(const cMusicBank& bank);
