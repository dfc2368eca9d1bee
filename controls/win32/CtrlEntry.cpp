#include "controls/win32/CtrlEntry.h"

#include "framework/MessageBoxes.h"
#include "framework/Platform.h"

void ReportMissingCtrl(uint16_t id)
{
    DebugBoxF("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(id));
    Platform().CloseMainWindow(true);
}

void SetNumberText(cCtrl& label, int32_t number)
{
    label.SetTextF("No.%d", number);
}
