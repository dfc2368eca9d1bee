// Conversion of commands stored by older releases.

#include <algorithm>
#include <vector>

#include "data/FormatVersions.h"
#include "data/records/EdCommand.h"
#include "data/vocabulary/CommandKinds.h"

namespace {

constexpr int32_t kMaxPictureNo = 119;

int32_t Param(const std::vector<int32_t>& params, size_t i)
{
    // A parameter missing from a short list reads as 0, so the tests below need no size checks.
    return i < params.size() ? params[i] : 0;
}

void AddToParam(std::vector<int32_t>& params, size_t i, int32_t delta)
{
    if (i < params.size()) {
        params[i] += delta;
    }
}

// Moves entries from i one place up, dropping the last, and sets entry i.
void InsertParam(std::vector<int32_t>& params, size_t i, int32_t value)
{
    if (i >= params.size()) {
        return;
    }
    // Copying from the back keeps the overlapping ranges from overwriting unread values: inserting
    // 0 at 1 turns 7, 8, 9 into 7, 0, 8.
    std::copy_backward(params.begin() + i, params.end() - 1, params.end());
    params[i] = value;
}

int16_t NextPicture(int16_t no)
{
    // The last number stays put: 118 becomes 119, and 119 remains 119.
    return static_cast<int16_t>(std::min<int32_t>(no + 1, kMaxPictureNo));
}

}  // namespace

void cEdCommand::ConvertOld(int32_t version)
{
    // Taken through CharaKind(), so item commands with a character counterpart are converted by
    // the same steps.
    const int32_t kind = CharaKind();
    if (version < kVersionStageClearParams && kind == kCmdStageClear) {
        m_Params.resize(5);
    }
    if (version < kVersionBgmLoop && kind == kCmdBgm) {
        m_Params.resize(2);
        m_Params[1] = 1;
    }
    // This shift must run before the one at 5. In a file older than both, status 9 stays 9 here
    // and then becomes 10; in reverse order it would become 10 and then 11.
    if (version < kVersionDefense && kind == kCmdStatusOp) {
        ShiftStatus(10);
    }
    if (version < kVersionSetTargetParam && kind == kCmdSetTarget) {
        // Resizing first makes room: with nine stored parameters, the added tenth zero is the one
        // InsertParam drops, and no stored value is lost.
        m_Params.resize(10);
        InsertParam(m_Params, 2, 0);
    }
    if (version < kVersionPictureParam && kind == kCmdPicture) {
        m_Params.resize(11);
        InsertParam(m_Params, 6, 1);
    }
    if (version < kVersionEffectCommandParam && (kind == kCmdCharaEffect || kind == kCmdScreenEffect)) {
        m_Params.resize(3);
        InsertParam(m_Params, 1, 0);
    }
    if (version < kVersionStatusAt5 && (kind == kCmdSummonChara || kind == kCmdSummonItem)) {
        // Stored values are discarded; the Validate call at the end of Read fills the list with
        // zeros up to the current count.
        m_Params.clear();
    }
    if (version < kVersionStatusAt5 && kind == kCmdFlowOp) {
        m_Params.resize(3);
    }
    if (version < kVersionStatusAt5 && kind == kCmdStatusOp) {
        ShiftStatus(5);
    }
    if (version < kVersionScrollSync && kind == kCmdStatusOp2 && Param(m_Params, 0) != 2 && Param(m_Params, 1) >= 6) {
        AddToParam(m_Params, 1, 1);
    }
    if (version < kVersionShotSheetShift && kind == kCmdChangeGraphic && Param(m_Params, 0) == 3 && m_Params.size() > 1) {
        m_Params[1] = std::min(m_Params[1] + 1, kMaxPictureNo);
    }
    if (version < kVersionShotCommandPicture && kind == kCmdShot && m_Shot) {
        m_Shot->m_GraphicNo = NextPicture(m_Shot->m_GraphicNo);
    }
    if (version < kVersionChargeMove && kind == kCmdMoveCharge && m_Move) {
        m_Move->m_Angle = 0;
        m_Move->m_AnglePerClone = 0;
        m_Move->m_MirrorTurn = 1;
    }
}

// A status was inserted at the threshold: the character statuses of the
// left operand (parameters 0, 3, 4) and of the right one (6, 12, 13) from
// there on moved one place up.
void cEdCommand::ShiftStatus(int32_t threshold)
{
    // With threshold 5, a status of 7 becomes 8 and a 4 stays. Operands whose parameter 3 is 2
    // keep their number.
    if (Param(m_Params, 0) == 0 && Param(m_Params, 3) != 2 && Param(m_Params, 4) >= threshold) {
        AddToParam(m_Params, 4, 1);
    }
    if (Param(m_Params, 6) == 2 && Param(m_Params, 12) != 2 && Param(m_Params, 13) >= threshold) {
        AddToParam(m_Params, 13, 1);
    }
}
