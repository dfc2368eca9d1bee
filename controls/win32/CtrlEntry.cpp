/*
 * Reports a control id that no entry has, writes numbered labels and plays the sound a combo's
 * value picks.
 */
#include "controls/win32/CtrlEntry.h"

#include "framework/MessageBoxes.h"
#include "framework/Platform.h"
#include "framework/win32/SoundPreview.h"

void ReportMissingCtrl(uint16_t id)
{
    DebugBoxF("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(id));
    Platform().CloseMainWindow(true);
}

void SetNumberText(cCtrl& label, int32_t number)
{
    label.SetTextF("No.%d", number);
}

int PreviewSound(HWND hNotify, int32_t value, const sSoundPreview& preview)
{
    if (!preview.pSounds || !preview.pDevice) {
        return 0;
    }
    const int32_t row = PreviewSoundRow(value, static_cast<int32_t>(preview.pSounds->size()));
    // A negative row never reaches At, so the table is indexed only with a row the lookup
    // accepted.
    if (row < 0) {
        return 0;
    }
    const std::string& file = preview.pSounds->At(row).m_strPath;
    return PreviewSoundFile(hNotify, *preview.pDevice, preview.DeviceIndex, file) != eSoundPreview::NotPlayed;
}
