/*
 * Plays short sounds through DirectSound. DSInit opens the device, and DSBindBank ties it to the
 * caller's entries and definitions and loads what is not there yet. Each entry has one buffer with
 * the samples and duplicates that share them, which DSPlay uses in turn so that a sound can
 * overlap itself. The device keeps only pointers to the two vectors, and DSRelease, which the
 * destructor also calls, walks the entries, so these must outlive the binding.
 */
#include "game/engine/win32/SoundBank.h"

#include <cstring>
#include <new>

#include "framework/Log.h"
#include "game/engine/GfxReport.h"
#include "framework/WaveFile.h"

namespace {

// A sound that is skipped: the report log and the error log.
void LogF(const char* format, const char* file)
{
    LogBoth(format, file);
}

// Null for an index out of range and for a slot whose buffer was never made, so callers test the
// result alone.
IDirectSoundBuffer* BufferAt(DSSOUNDDATA& entry, int32_t buffer)
{
    if (buffer < 0 || buffer >= static_cast<int32_t>(entry.lpBuffers.size())) {
        return nullptr;
    }
    return entry.lpBuffers[static_cast<size_t>(buffer)];
}

}  // namespace

cSoundDevice::~cSoundDevice()
{
    DSRelease(*this);
}

bool DSInit(cSoundDevice& device, HWND hWnd, int32_t samplesPerSec, int32_t bitsPerSample, int32_t channels)
{
    if (FAILED(DirectSoundCreate(nullptr, &device.m_lpDS, nullptr))) {
        device.m_lpDS = nullptr;
        GfxErrorLog("DIRECTSOUNDCREATE_ERR!");
        return false;
    }
    // Priority level is what allows the primary buffer's format to be set below.
    if (FAILED(device.m_lpDS->SetCooperativeLevel(hWnd, DSSCL_PRIORITY))) {
        GfxErrorLog("SETCOOPERATIVELEVEL_ERR!");
        DSRelease(device);
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    if (FAILED(device.m_lpDS->CreateSoundBuffer(&desc, &device.m_lpPrimary, nullptr))) {
        device.m_lpPrimary = nullptr;
        GfxErrorLog("CREATESOUNDBUFFER_ERR!");
        DSRelease(device);
        return false;
    }
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(channels);
    format.nSamplesPerSec = static_cast<DWORD>(samplesPerSec);
    // Bytes for one sample over all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at 44100
    // samples a second 176400 bytes a second.
    format.nBlockAlign = static_cast<WORD>(channels * bitsPerSample / 8);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    format.wBitsPerSample = static_cast<WORD>(bitsPerSample);
    // The result is not looked at: DSInit succeeds even when the card refuses this format.
    device.m_lpPrimary->SetFormat(&format);
    device.m_hWnd = hWnd;
    device.m_lpEntries = nullptr;
    device.m_lpDefs = nullptr;
    return true;
}

// Grows the entries to the number of definitions and never shrinks them. A volume other than 0
// replaces the one in every definition. A sound that fails to load does not stop the rest, and the
// return value is 1 in any case.
int DSBindBank(cSoundDevice& device, DSSoundVector& entries, DSSoundDefVector& defs, int32_t volume)
{
    device.m_lpEntries = &entries;
    device.m_lpDefs = &defs;
    if (entries.size() < defs.size()) {
        entries.resize(defs.size());
    }
    for (size_t i = 0; i < defs.size(); ++i) {
        DSSOUNDDATA& entry = entries.At(static_cast<int32_t>(i));
        // An entry that already has buffer slots is left alone, so binding again loads only the
        // new ones.
        if (!entry.lpBuffers.empty()) {
            continue;
        }
        const DSSOUNDDEF& def = defs.At(static_cast<int32_t>(i));
        DSLoadSound(device, entry, def.szFileName, def.nDuplicates, volume != 0 ? volume : def.nVolume);
    }
    return 1;
}

// Reads the file and makes the buffer that holds its samples. On failure the cause is logged and
// the slot is null or untouched.
bool DSCreateBuffer(const cSoundDevice& device, IDirectSoundBuffer** lpSlot, const char* file)
{
    sWaveData wave;
    const eWaveResult read = ReadWaveFile(file, wave);
    if (read != eWaveResult::Ok) {
        LogBoth("%s読み込み失敗！（%s）", file, WaveResultText(read, wave.Format).c_str());
        return false;
    }
    WAVEFORMATEX format = {};
    std::memcpy(&format, &wave.Format, sizeof wave.Format);
    // Plain PCM has no extra bytes after the format.
    format.cbSize = 0;
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    // Volume, pan and frequency can be changed later only on a buffer created with the matching
    // flags; duplicates take them over from this one.
    desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                   DSBCAPS_GETCURRENTPOSITION2;
    desc.dwBufferBytes = static_cast<DWORD>(wave.Samples.size());
    desc.lpwfxFormat = &format;
    if (FAILED(device.m_lpDS->CreateSoundBuffer(&desc, lpSlot, nullptr))) {
        *lpSlot = nullptr;
        LogF("%s生成失敗！", file);
        return false;
    }
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0;
    DWORD n2 = 0;
    // With DSBLOCK_ENTIREBUFFER the length of 0 is ignored. A lock of the whole buffer from its
    // start comes back in one piece, so only p1 is filled.
    if (SUCCEEDED((*lpSlot)->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) {
        std::memcpy(p1, wave.Samples.data(), n1 < wave.Samples.size() ? n1 : wave.Samples.size());
        (*lpSlot)->Unlock(p1, n1, p2, n2);
    }
    FreeWaveData(wave);
    return true;
}

// The duplicate plays the same sample memory but has a position and a volume of its own.
bool DSDuplicate(const cSoundDevice& device, IDirectSoundBuffer** lpSlot, IDirectSoundBuffer* lpFirst)
{
    if (FAILED(device.m_lpDS->DuplicateSoundBuffer(lpFirst, lpSlot))) {
        *lpSlot = nullptr;
        return false;
    }
    return true;
}

// Loads a file into count buffers, replacing what the entry held. With the device closed it does
// nothing and reports success.
bool DSLoadSound(const cSoundDevice& device, DSSOUNDDATA& entry, const char* file, int32_t count, int32_t volume)
{
    if (!device.IsOpen()) {
        return true;
    }
    // The buffers are released before the entry is reset; the other way round their pointers would
    // be lost.
    DSReleaseSound(device, entry);
    entry = DSSOUNDDATA();
    // A definition asking for no buffers still gets the one that holds the
    // samples.
    if (count < 1) {
        count = 1;
    }
    try {
        entry.lpBuffers.assign(static_cast<size_t>(count), nullptr);
    } catch (const std::bad_alloc&) {
        LogF("%sのメモリ確保失敗！", file);
        return false;
    }
    if (!DSCreateBuffer(device, &entry.lpBuffers[0], file)) {
        return false;
    }
    for (int32_t j = 1; j < count; ++j) {
        if (!DSDuplicate(device, &entry.lpBuffers[static_cast<size_t>(j)], entry.lpBuffers[0])) {
            LogF("%sのメモリ共用バッファの生成失敗！", file);
            return false;
        }
    }
    // Set only when every buffer exists. After a failure it stays 0, and DSPlay passes the entry
    // over.
    entry.nCount = count;
    std::strncpy(entry.szName, file, sizeof entry.szName - 1);
    // A volume of 0 is DirectSound's full level, at which new buffers start, so there is nothing
    // to set.
    if (volume != 0) {
        for (int32_t j = 0; j < count; ++j) {
            DSSetVolume(device, entry, j, volume, 0);
        }
    }
    return true;
}

void DSPlay(const cSoundDevice& device, DSSOUNDDATA& entry, DWORD flags)
{
    if (!device.IsOpen() || entry.nCount <= 0) {
        return;
    }
    IDirectSoundBuffer* buffer = BufferAt(entry, entry.nNext);
    if (buffer) {
        // The buffer may still be sounding from an earlier turn. Stop keeps the position, so it is
        // moved back to the start before playing.
        buffer->Stop();
        buffer->SetCurrentPosition(0);
        buffer->Play(0, 0, flags);
    }
    // With three buffers the turns go 0, 1, 2, 0: a fourth quick call cuts off the first sound.
    // The turn moves on even if the slot was empty.
    entry.nNext = entry.nNext + 1 >= entry.nCount ? 0 : entry.nNext + 1;
}

// Gives 0 when there is no such buffer, which can't be told from full volume.
int32_t DSGetVolume(const cSoundDevice& device, DSSOUNDDATA& entry, int32_t buffer)
{
    IDirectSoundBuffer* b = device.IsOpen() ? BufferAt(entry, buffer) : nullptr;
    LONG volume = 0;
    if (b) {
        b->GetVolume(&volume);
    }
    return volume;
}

int32_t DSSetVolume(const cSoundDevice& device, DSSOUNDDATA& entry, int32_t buffer, int32_t volume, int32_t bRelative)
{
    IDirectSoundBuffer* b = device.IsOpen() ? BufferAt(entry, buffer) : nullptr;
    if (!b) {
        return 0;
    }
    // The present volume is read only for a relative change; an absolute one passes 0 as the base.
    // The clamped value is returned, which may differ from the one asked for.
    const int32_t set = ClampSoundVolume(volume, bRelative ? DSGetVolume(device, entry, buffer) : 0, bRelative != 0);
    b->SetVolume(set);
    return set;
}

void DSReleaseSound(const cSoundDevice& device, DSSOUNDDATA& entry)
{
    if (!device.IsOpen() || entry.lpBuffers.empty()) {
        return;
    }
    // Goes from the last duplicate down to index 1 (for three buffers 2, then 1), leaving the
    // first, which holds the samples, for the end.
    for (size_t j = entry.lpBuffers.size(); j-- > 1;) {
        if (entry.lpBuffers[j]) {
            entry.lpBuffers[j]->Release();
        }
    }
    if (entry.lpBuffers[0]) {
        entry.lpBuffers[0]->Release();
    }
    entry.lpBuffers.clear();
    entry.nCount = 0;
    entry.nNext = 0;
}

void DSRelease(cSoundDevice& device)
{
    // The sounds go first, while the device still counts as open, since DSReleaseSound does
    // nothing on a closed one. The primary buffer and the device follow.
    if (device.m_lpEntries) {
        for (DSSOUNDDATA& entry : *device.m_lpEntries) {
            DSReleaseSound(device, entry);
        }
    }
    if (device.m_lpPrimary) {
        device.m_lpPrimary->Release();
    }
    if (device.m_lpDS) {
        device.m_lpDS->Release();
    }
    // With all pointers cleared a second call finds nothing to release, so the destructor may
    // follow an explicit DSRelease.
    device.m_lpDS = nullptr;
    device.m_lpPrimary = nullptr;
    device.m_hWnd = nullptr;
    device.m_lpEntries = nullptr;
    device.m_lpDefs = nullptr;
}
