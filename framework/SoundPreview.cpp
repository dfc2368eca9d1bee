/*
 * Decides whether a sound file may go to the system's players and words what came of it. The
 * caller brings the reader's result and the wave format: SoundPreviewMayPlay gates the attempt,
 * JudgeSoundPreview joins its success with the reader's result, and SoundPreviewMessage turns that
 * outcome into text.
 */
#include "framework/SoundPreview.h"

#include "framework/SoundFileName.h"

bool SoundPreviewMayPlay(const std::string& path, eWaveResult read, const sWaveFormat& format)
{
    if (MciDeviceOf(path) != eMciDevice::WaveAudio) {
        return true;
    }
    // NotPcm alone is not enough: ParseWave also gives it for other encodings, whose frame and
    // samples it has not checked.
    return read == eWaveResult::Ok || (read == eWaveResult::NotPcm && IsCompandedWave(format));
}

eSoundPreview JudgeSoundPreview(bool bPlayed, eWaveResult read)
{
    if (!bPlayed) {
        return eSoundPreview::NotPlayed;
    }
    return read == eWaveResult::Ok ? eSoundPreview::Played : eSoundPreview::GameRefuses;
}

std::string SoundPreviewMessage(eSoundPreview outcome, const std::string& path, eWaveResult read,
                                const sWaveFormat& format)
{
    // A file the game reads but the players would not play: the fault is
    // the players', not the file's.
    const std::string reason = read == eWaveResult::Ok ? "WAVEファイルを再生できません" : WaveResultText(read, format);
    switch (outcome) {
    case eSoundPreview::Played:
        break;
    case eSoundPreview::NotPlayed:
        return "読み込み失敗！\n" + path + "\n" + reason;
    case eSoundPreview::GameRefuses:
        return "この効果音はゲームでは再生できません！\n" + path + "\n" + reason;
    }
    return std::string();
}
