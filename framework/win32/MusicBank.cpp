/*
 * Plays one music slot at a time on either the OGG engine or the MIDI player and notes which
 * engine each player index used. SetFile sorts a slot by its file extension and writes the name
 * into the caller's tables; Play hands the slot to PlaySlot, and on failure silences both engines
 * and lets NoteFailure find the reason. Init has to succeed first: while the bank is disabled,
 * SetFile and Play return 1 without touching a slot or an engine.
 */
#include "framework/win32/MusicBank.h"

#include "framework/Log.h"
#include "framework/SoundFileName.h"

// Neither table pointer may be null. The tables grow but never shrink, so names already in them
// survive while every kind restarts as unknown: with slotCount 10, a table of 4 names gains 6
// empty ones. When the OGG engine fails to start, the bank stays disabled and the tables aren't
// taken.
int cMusicBank::Init(int32_t playerCount, std::vector<std::string>* pOggNames,
                     std::vector<std::string>* pMidiNames, int32_t slotCount)
{
    m_bEnabled = true;
    m_Midi.Clear();
    if (!m_Vox.Init()) {
        ErrorLog("m_Vox.Init失敗！");
        m_bEnabled = false;
        return 0;
    }
    SetCount(playerCount);
    const size_t slots = slotCount > 0 ? static_cast<size_t>(slotCount) : 0;
    m_pOggNames = pOggNames;
    m_pMidiNames = pMidiNames;
    if (m_pOggNames->size() < slots) {
        m_pOggNames->resize(slots);
    }
    if (m_pMidiNames->size() < slots) {
        m_pMidiNames->resize(slots);
    }
    m_Kinds.assign(slots, KindUnknown);
    m_CurrentSlot = -1;
    return 1;
}

// Gives both engines and m_Engines the same player count, so one index serves all three. The MIDI
// players are deleted on the way, and every entry goes back to EngineNone.
void cMusicBank::SetCount(int32_t playerCount)
{
    const size_t count = playerCount > 0 ? static_cast<size_t>(playerCount) : 0;
    m_Midi.Resize(playerCount);
    m_Vox.Create(playerCount);
    m_Engines.assign(count, EngineNone);
}

int cMusicBank::SetFile(int32_t slot, const std::string& path)
{
    m_LastFailure = sMusicFailure();
    if (!m_bEnabled) {
        return 1;
    }
    if (!m_Kinds.IsValidIndex(slot)) {
        m_Kinds.At(slot);  // reports the bad index
        return 0;
    }
    const size_t s = static_cast<size_t>(slot);
    std::string extension;
    if (!SoundFileExtension(path, extension)) {
        (*m_pOggNames)[s].clear();
        (*m_pMidiNames)[s].clear();
        m_Kinds[s] = KindUnknown;
        return 0;
    }
    if (extension == "mid" || extension == "MID") {
        // The MIDI player takes only the lower-case extension.
        (*m_pMidiNames)[s] = WithSoundFileExtension(path, "mid");
        // The slot's OGG name keeps its old value, which does no harm: for KindMidi, PlaySlot
        // reads only the MIDI name.
        m_Kinds[s] = KindMidi;
        return 1;
    }
    if (extension == "ogg" || extension == "OGG") {
        (*m_pOggNames)[s] = path;
        m_Kinds[s] = KindOgg;
        return 1;
    }
    (*m_pOggNames)[s] = path;
    (*m_pMidiNames)[s] = path;
    // Both names now hold the path, so although 0 is returned, a later Play still tries the file.
    m_Kinds[s] = KindUnknown;
    return 0;
}

// Returns 1 not only when music starts but also when there is nothing to do: the bank is disabled,
// or the slot is already current and bForce is false. The player index plays no part in that
// second test. A failed slot resets m_CurrentSlot to -1, so asking for it again makes a new
// attempt.
int cMusicBank::Play(int32_t player, int32_t slot, bool bLoop, bool bMidiPause, bool bForce)
{
    m_LastFailure = sMusicFailure();
    if (!m_bEnabled) {
        return 1;
    }
    if (slot == m_CurrentSlot && !bForce) {
        return 1;
    }
    m_CurrentSlot = slot;
    if (m_Kinds.IsValidIndex(slot) && m_Engines.IsValidIndex(player) && PlaySlot(player, slot, bLoop, bMidiPause)) {
        return 1;
    }
    if (!m_Kinds.IsValidIndex(slot)) {
        m_Kinds.At(slot);  // reports the bad index
    }
    if (m_Engines.IsValidIndex(player)) {
        m_Engines[static_cast<size_t>(player)] = EngineNone;
    } else if (!m_Engines.empty()) {
        // A bad player index is reported only when there are players at all.
        m_Engines.At(player);
    }
    m_CurrentSlot = -1;
    m_Vox.Stop();
    m_Midi.Stop(false);
    NoteFailure(slot);
    return 0;
}

// For a slot of unknown kind the reason comes from the OGG engine alone, even though PlaySlot
// tried the MIDI player as well.
void cMusicBank::NoteFailure(int32_t slot)
{
    if (!m_Kinds.IsValidIndex(slot)) {
        return;
    }
    const size_t s = static_cast<size_t>(slot);
    if (m_Kinds[s] == KindMidi) {
        // The reader's reason when the file is at fault, else the device's.
        const std::string& refusal = m_Midi.Refusal();
        m_LastFailure = {(*m_pMidiNames)[s], refusal.empty() ? "MIDIファイルを再生できません" : refusal};
    } else if (m_Vox.Refusal() != eOggFile::Ok) {
        m_LastFailure = {(*m_pOggNames)[s], OggFileText(m_Vox.Refusal())};
    }
    // A reason without a file name is dropped, and nothing is logged.
    if (m_LastFailure.Path.empty()) {
        m_LastFailure = sMusicFailure();
        return;
    }
    LogBoth("BGM %s を再生できません（%s）", m_LastFailure.Path.c_str(), m_LastFailure.Reason.c_str());
}

std::string MusicFailureMessage(const cMusicBank& bank)
{
    const sMusicFailure& failure = bank.LastFailure();
    std::string text = "読み込み失敗！";
    if (!failure.Path.empty()) {
        text += "\n" + failure.Path + "\n" + failure.Reason;
    }
    return text;
}

// The caller must have checked both indexes. The other engine is stopped only after the new one
// has started; when neither starts, Play stops both.
bool cMusicBank::PlaySlot(int32_t player, int32_t slot, bool bLoop, bool bMidiPause)
{
    const size_t s = static_cast<size_t>(slot);
    int32_t& engine = m_Engines[static_cast<size_t>(player)];
    const std::string& oggName = (*m_pOggNames)[s];
    const std::string& midiName = (*m_pMidiNames)[s];
    switch (m_Kinds[s]) {
    case KindUnknown:
        if (m_Vox.Play(player, oggName.c_str(), bLoop)) {
            engine = EngineOgg;
            m_Midi.Stop(bMidiPause);
            return true;
        }
        if (m_Midi.Play(player, midiName, bLoop)) {
            engine = EngineMidi;
            m_Vox.Stop();
            return true;
        }
        return false;
    case KindOgg:
        if (m_Vox.Play(player, oggName.c_str(), bLoop)) {
            engine = EngineOgg;
            // bMidiPause counts only for a slot of unknown kind; here the MIDI music is stopped
            // and rewound.
            m_Midi.Stop(false);
            return true;
        }
        return false;
    case KindMidi:
        if (m_Midi.Play(player, midiName, bLoop)) {
            engine = EngineMidi;
            m_Vox.Stop();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// m_CurrentSlot is left as it is, so playing the same slot again after this needs bForce.
void cMusicBank::Stop()
{
    if (!m_bEnabled) {
        return;
    }
    m_Midi.Stop(false);
    m_Vox.Stop();
}

// The name tables are the caller's: their pointers are dropped, nothing is deleted. The destructor
// runs this too, so it can follow an explicit Release.
void cMusicBank::Release()
{
    m_Vox.Release();
    m_Midi.Clear();
    m_Kinds.clear();
    m_Engines.clear();
    m_CurrentSlot = -1;
    m_pOggNames = nullptr;
    m_pMidiNames = nullptr;
    m_bEnabled = false;
}
