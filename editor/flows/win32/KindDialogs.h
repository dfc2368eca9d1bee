#pragma once
// The dialogs of the condition kinds, of key conditions and of the command
// codes: flow form dialogs under the names of their kinds.

#include "controls/EditContext.h"
#include "editor/flows/win32/FlowFormDlg.h"

class cCondDlg : public cFlowFormDlg {
public:
    using cFlowFormDlg::cFlowFormDlg;
};

class cCommandDlg : public cFlowFormDlg {
public:
    using cFlowFormDlg::cFlowFormDlg;
};

class cKeyCondDlg : public cFlowFormDlg {
public:
    using cFlowFormDlg::cFlowFormDlg;
    // As a list's child dialog on its key condition, with the editing state
    // of the list's page.
    cKeyCondDlg(uint16_t templateId, cWindow* pParent, sEditContext* pContext, cApp* pApp, cCtrl* pPlace,
                bool bCentre);
};

#define MQ_COND_DIALOGS(X)                                                                                   \
    X(cCommonVarCondDlg, 196)                                                                                \
    X(cStageVarCondDlg, 197)                                                                                 \
    X(cCharaVarCondDlg, 218)                                                                                 \
    X(cStatusCondDlg, 269)                                                                                   \
    X(cStatusCond2Dlg, 274)                                                                                  \
    X(cStatusCond3Dlg, 275)                                                                                  \
    X(cDistanceCondDlg, 219)

#define MQ_COMMAND_DIALOGS(X)                                                                                \
    X(cWaitDlg, 207)                                                                                         \
    X(cLinearMoveDlg, 208)                                                                                   \
    X(cTurnMoveDlg, 259)                                                                                     \
    X(cCircleMoveDlg, 260)                                                                                   \
    X(cChargeMoveDlg, 261)                                                                                   \
    X(cHomingMoveDlg, 214)                                                                                   \
    X(cAvoidMoveDlg, 262)                                                                                    \
    X(cMoveOffDlg, 273)                                                                                      \
    X(cTurnDlg, 263)                                                                                         \
    X(cJumpDlg, 243)                                                                                         \
    X(cShotDlg, 209)                                                                                         \
    X(cSwordDlg, 224)                                                                                        \
    X(cBlockSummonDlg, 258)                                                                                  \
    X(cCharaSummonDlg, 256)                                                                                  \
    X(cItemSummonDlg, 257)                                                                                   \
    X(cFlowControlDlg, 225)                                                                                  \
    X(cStageClearDlg, 245)                                                                                   \
    X(cGameWaitDlg, 244)                                                                                     \
    X(cMessageDlg, 239)                                                                                      \
    X(cWarpDlg, 264)                                                                                         \
    X(cTargetDlg, 265)                                                                                       \
    X(cStatusOpDlg, 215)                                                                                     \
    X(cStatusOp2Dlg, 266)                                                                                    \
    X(cItemGetDlg, 268)                                                                                      \
    X(cGraphicChangeDlg, 232)                                                                                \
    X(cBaseAnimeSetDlg, 230)                                                                                 \
    X(cAnimeRunDlg, 227)                                                                                     \
    X(cEffectRunDlg, 234)                                                                                    \
    X(cCharaEffectRunDlg, 213)                                                                               \
    X(cScrEffectRunDlg, 231)                                                                                 \
    X(cPictureDlg, 233)                                                                                      \
    X(cScreenColorDlg, 238)                                                                                  \
    X(cBackChangeDlg, 240)                                                                                   \
    X(cSoundPlayDlg, 228)                                                                                    \
    X(cBgmPlayDlg, 229)                                                                                      \
    X(cCodeRunDlg, 252)                                                                                      \
    X(cFlowOpDlg, 217)

#define MQ_DECLARE_COND_DIALOG(name, code)                                                                   \
    class name : public cCondDlg {                                                                           \
    public:                                                                                                  \
        using cCondDlg::cCondDlg;                                                                            \
    };
#define MQ_DECLARE_COMMAND_DIALOG(name, code)                                                                \
    class name : public cCommandDlg {                                                                        \
    public:                                                                                                  \
        using cCommandDlg::cCommandDlg;                                                                      \
    };
MQ_COND_DIALOGS(MQ_DECLARE_COND_DIALOG)
MQ_COMMAND_DIALOGS(MQ_DECLARE_COMMAND_DIALOG)
#undef MQ_DECLARE_COND_DIALOG
#undef MQ_DECLARE_COMMAND_DIALOG

// The dialog object of a condition kind's or a command code's template on
// a form; null when the template has no dialog class (or no memory).
cFlowFormDlg* NewKindDialog(std::unique_ptr<cFlowForm> pForm, const sFlowWindows& windows, cWindow* pParent,
                            cApp* pApp, cCtrl* pOwnerCtrl);
