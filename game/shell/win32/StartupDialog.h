#pragma once
// The start-up dialog (kStartupDialogId): the player chooses Direct3D or
// DirectDraw and whether the dialog comes back next time; the start button
// keeps the choice in user_data\Boot.dat.

#include <cstdint>

#include "framework/win32/Dialog.h"
#include "game/shell/GameIds.h"

class cBootData;

// A check box bound to a 32-bit value.
class cBoundCheck : public cCtrl {
public:
    cBoundCheck() : cCtrl(5) {}
    void Bind(cWindow* pParent, uint16_t id, int32_t* pValue);
    void DataToCtrl() override;
    void CtrlToData() override;

private:
    int32_t* m_pValue = nullptr;
};

// A radio button standing for one value of a 32-bit value.
class cBoundRadio : public cCtrl {
public:
    cBoundRadio() : cCtrl(5) {}
    void Bind(cWindow* pParent, uint16_t id, int32_t* pValue, int32_t constant);
    void DataToCtrl() override;
    void CtrlToData() override;

private:
    int32_t* m_pValue = nullptr;
    int32_t m_Constant = 0;
};

class cStartupDialog : public cDialog {
public:
    // Placed over the middle of the owner (its stored position).
    cStartupDialog(cWindow* pOwner, cBootData& boot, const char* title);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    cBootData& m_Boot;
    const char* m_Title;
    cBoundRadio m_Direct3D;
    cBoundRadio m_DirectDraw;
    cBoundCheck m_Skip;
};

// Runs the dialog modally: 1 when the player pressed "ゲーム開始".
int RunStartupDialog(cWindow* pOwner, cBootData& boot, const char* title);
