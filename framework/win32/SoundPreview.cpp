/*
 * Reads a sound file with ReadWaveFile, plays it if SoundPreviewMayPlay agrees, and shows an error
 * box for each outcome but Played.
 */
#include "framework/win32/SoundPreview.h"

#include "framework/MessageBoxes.h"

eSoundPreview PreviewSoundFile(HWND hNotify, cMciSound& set, int32_t index, const std::string& file)
{
    sWaveData wave;
    const eWaveResult read = ReadWaveFile(file.c_str(), wave);
    // wave.Format is read again below, so FreeWaveData has to leave it intact.
    FreeWaveData(wave);
    std::string played = file;  // PlayMciFile rewrites the extension "MID"
    const bool bPlayed =
        SoundPreviewMayPlay(file, read, wave.Format) && PlayMciFile(hNotify, set, index, played, 0) != 0;
    const eSoundPreview outcome = JudgeSoundPreview(bPlayed, read);
    if (outcome != eSoundPreview::Played) {
        ErrorBox(SoundPreviewMessage(outcome, file, read, wave.Format));
    }
    return outcome;
}
