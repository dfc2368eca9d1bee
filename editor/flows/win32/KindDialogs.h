/*
 * Turns two lists of class and template names into a family of dialog classes that differ in type
 * alone. Each class inherits its constructors and adds no members, so loading, rule calls,
 * validation and storing all run in cFlowFormDlg on the form it was given. The lists are macros
 * that take another macro, X, and apply it to each row; here X declares a class. They stay defined
 * after this header, so an including source can expand the same rows again with an X that uses the
 * template as well. NewKindDialog hands back the result as the common base, whose virtual
 * destructor lets it be deleted through that pointer.
 */
#pragma once
// The dialogs of the condition kinds, of key conditions and of the command
// codes: flow form dialogs under the names of their kinds.

#include "controls/EditContext.h"
#include "editor/flows/win32/FlowFormDlg.h"

// Common base of the dialogs in MQ_COND_DIALOGS. It gives them a type apart from the command
// dialogs, which a dynamic_cast can tell because the base is polymorphic. The inherited
// constructor takes the form by unique_ptr, so the caller gives up the form when it makes the
// dialog.
class cCondDlg : public cFlowFormDlg {
public:
    using cFlowFormDlg::cFlowFormDlg;
};

// The same layer for the rows of MQ_COMMAND_DIALOGS. A field added here needs its own default
// initialiser, since the inherited constructors pass their arguments to cFlowFormDlg and know
// nothing of new fields.
class cCommandDlg : public cFlowFormDlg {
public:
    using cFlowFormDlg::cFlowFormDlg;
};

// Stands directly on cFlowFormDlg and has no row in either list, so expanding the lists never
// reaches it and a cast to cCondDlg does not match it.
class cKeyCondDlg : public cFlowFormDlg {
public:
    using cFlowFormDlg::cFlowFormDlg;
};

// Each row pairs a dialog class with its template constant. A class name may stand only once
// across both lists, because each row defines a class in the same scope and a second one would not
// compile.
#define MQ_COND_DIALOGS(X)                                                                                   \
    X(cCommonVarCondDlg, kCommonVarCondTemplate)                                                             \
    X(cStageVarCondDlg, kStageVarCondTemplate)                                                               \
    X(cCharaVarCondDlg, kCharaVarCondTemplate)                                                               \
    X(cStatusCondDlg, kStatusCondTemplate)                                                                   \
    X(cStatusCond2Dlg, kStatusCond2Template)                                                                 \
    X(cStatusCond3Dlg, kStatusCond3Template)                                                                 \
    X(cDistanceCondDlg, kDistanceCondTemplate)

// Every row but the last must end in a backslash, with nothing after it, or the macro stops there
// and the remaining rows become stray code. A new row declares its class with no further change in
// this header.
#define MQ_COMMAND_DIALOGS(X)                                                                                \
    X(cWaitDlg, kWaitTemplate)                                                                               \
    X(cLinearMoveDlg, kLinearMoveTemplate)                                                                   \
    X(cTurnMoveDlg, kTurnMoveTemplate)                                                                       \
    X(cCircleMoveDlg, kCircleMoveTemplate)                                                                   \
    X(cChargeMoveDlg, kChargeMoveTemplate)                                                                   \
    X(cHomingMoveDlg, kHomingMoveTemplate)                                                                   \
    X(cAvoidMoveDlg, kAvoidMoveTemplate)                                                                     \
    X(cMoveOffDlg, kMoveOffTemplate)                                                                         \
    X(cTurnDlg, kTurnTemplate)                                                                               \
    X(cJumpDlg, kJumpTemplate)                                                                               \
    X(cShotDlg, kShotTemplate)                                                                               \
    X(cSwordDlg, kSwordTemplate)                                                                             \
    X(cBlockSummonDlg, kBlockSummonTemplate)                                                                 \
    X(cCharaSummonDlg, kCharaSummonTemplate)                                                                 \
    X(cItemSummonDlg, kItemSummonTemplate)                                                                   \
    X(cFlowControlDlg, kFlowControlTemplate)                                                                 \
    X(cStageClearDlg, kStageClearTemplate)                                                                   \
    X(cGameWaitDlg, kGameWaitTemplate)                                                                       \
    X(cMessageDlg, kMessageTemplate)                                                                         \
    X(cWarpDlg, kWarpTemplate)                                                                               \
    X(cTargetDlg, kTargetTemplate)                                                                           \
    X(cStatusOpDlg, kStatusOpTemplate)                                                                       \
    X(cStatusOp2Dlg, kStatusOp2Template)                                                                     \
    X(cItemGetDlg, kItemGetTemplate)                                                                         \
    X(cGraphicChangeDlg, kGraphicChangeTemplate)                                                             \
    X(cBaseAnimeSetDlg, kBaseAnimeSetTemplate)                                                               \
    X(cAnimeRunDlg, kAnimeRunTemplate)                                                                       \
    X(cEffectRunDlg, kEffectRunTemplate)                                                                     \
    X(cCharaEffectRunDlg, kCharaEffectRunTemplate)                                                           \
    X(cScrEffectRunDlg, kScrEffectRunTemplate)                                                               \
    X(cPictureDlg, kPictureTemplate)                                                                         \
    X(cScreenColorDlg, kScreenColorTemplate)                                                                 \
    X(cBackChangeDlg, kBackChangeTemplate)                                                                   \
    X(cSoundPlayDlg, kSoundPlayTemplate)                                                                     \
    X(cBgmPlayDlg, kBgmPlayTemplate)                                                                         \
    X(cCodeRunDlg, kCodeRunTemplate)                                                                         \
    X(cFlowOpDlg, kFlowOpTemplate)

// Uses the name and drops the second argument, so the template constants need not be declared
// here. The using line names cCondDlg because constructors can be inherited from a direct base
// only.
#define MQ_DECLARE_COND_DIALOG(name, code)                                                                   \
    class name : public cCondDlg {                                                                           \
    public:                                                                                                  \
        using cCondDlg::cCondDlg;                                                                            \
    };
// For example, X(cWaitDlg, kWaitTemplate) becomes class cWaitDlg, derived from cCommandDlg with
// its constructors. The closing semicolon is part of the body, so rows need no separator.
#define MQ_DECLARE_COMMAND_DIALOG(name, code)                                                                \
    class name : public cCommandDlg {                                                                        \
    public:                                                                                                  \
        using cCommandDlg::cCommandDlg;                                                                      \
    };
// The lists are expanded at this point, so both declaring macros must still be defined here and
// can be removed only afterwards.
MQ_COND_DIALOGS(MQ_DECLARE_COND_DIALOG)
MQ_COMMAND_DIALOGS(MQ_DECLARE_COMMAND_DIALOG)
#undef MQ_DECLARE_COND_DIALOG
#undef MQ_DECLARE_COMMAND_DIALOG

// The dialog object of a condition kind's or a command code's template on
// a form; null when the template has no dialog class (or no memory).
cFlowFormDlg* NewKindDialog(std::unique_ptr<cFlowForm> pForm, const sFlowWindows& windows, cWindow* pParent,
                            cApp* pApp, cCtrl* pOwnerCtrl);
