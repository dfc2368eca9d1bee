// Effect runs: their preparation from the effect tables, their start from
// the prepared runs and their clock.

#include "game/field/EffectRun.h"

#include <cmath>
#include <utility>

#include "data/database/Database.h"
#include "game/engine/WrapInt.h"

namespace {

// Six frames make one tenth in EffectFrames, so a clock with this step counts tenths: it reaches
// 30 after 180 frames.
constexpr double kClockStep = 1.0 / 6.0;

// The step of a value from a to b over the effect's time.
double ValueStep(int32_t a, int32_t b, int32_t tenths)
{
    // The step has no sign; the stepping methods add or subtract it according to the order of the
    // ends. From 0 to 90 in 5 tenths it is 90 / 30 = 3 a frame. The difference is taken in double
    // so that it cannot overflow.
    return std::fabs(static_cast<double>(b) - a) / EffectFrames(tenths);
}

// Prepares run i from row i of each table, so both row tables must have the same size. The runs
// keep pointers to the rows, which must not be moved afterwards.
template <class Rows>
void PrepareTable(Rows& rows, Rows& reversed, cCheckedVector<cEffectRun>& runs, cCheckedVector<cEffectRun>& revRuns,
                  void (cEffectRun::*prepare)(cDbKindEffect&, int32_t, int32_t))
{
    runs.assign(rows.size(), cEffectRun());
    revRuns.assign(rows.size(), cEffectRun());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i);
        (runs[i].*prepare)(rows[i], n, 0);
        (revRuns[i].*prepare)(reversed[i], n, 1);
    }
}

}  // namespace

int32_t EffectFrames(int32_t tenths)
{
    // Multiplied in 64 bits and then clamped: 5 gives 30, while 0 or less gives 1, so ValueStep
    // never divides by zero.
    const int64_t frames = static_cast<int64_t>(tenths) * 6;
    return frames < 1 ? 1 : (frames > INT32_MAX ? INT32_MAX : static_cast<int32_t>(frames));
}

// Sets up a run for its first frame. A kind outside the known range gets only its number and
// definition.
void cEffectRun::Prepare(cDbKindEffect& row, int32_t n, int32_t variant)
{
    m_EffectNo = static_cast<int16_t>(n);
    m_pDefinition = &row;
    const int32_t type = row.m_nKind;
    int32_t* p = row.m_nnParam;
    if (type < 1 || type >= kCharaEffTypeCount) {
        return;
    }
    // These kinds run a clock from 0 to p[0], the same in both variants.
    if (type == kCharaEffBlink || type == kCharaEffTranslucent) {
        m_Start = 0;
        m_End = p[0];
        m_Current = 0.0;
        m_Step = kClockStep;
        m_Counter = 0;
        m_Phase = 0;
        return;
    }
    // The swap changes the row itself, which for variant 1 belongs to the reversed table, so the
    // forward row keeps its order. Ends 0 and 100 become 100 and 0, and Step then counts down.
    // Preparing the same row a second time would swap them back.
    if (variant == 1) {
        std::swap(p[1], p[2]);
    }
    m_Start = p[1];
    m_End = p[2];
    m_Current = p[1];
    m_Step = ValueStep(p[1], p[2], p[0]);
    if (type == kCharaEffWaveH || type == kCharaEffWaveV) {
        m_Counter = 0;
    }
}

// Unlike Prepare it leaves m_Start and m_End alone, since StepScreen is given the ends by its
// caller.
void cEffectRun::PrepareScreen(cDbKindEffect& row, int32_t n, int32_t variant)
{
    m_EffectNo = static_cast<int16_t>(n);
    m_pDefinition = &row;
    int32_t* p = row.m_nnParam;
    switch (row.m_nKind) {
    case kScrEffMove:
        // Reversing a move exchanges two pairs, p[1], p[2] with p[3], p[4]. Counter and phase then
        // start from the first pair and are no counts here.
        if (variant == 1) {
            std::swap(p[1], p[3]);
            std::swap(p[2], p[4]);
        }
        m_Current = 0.0;
        m_Step = kClockStep;
        m_Counter = p[1];
        m_Phase = p[2];
        break;
    case kScrEffShakeH:
    case kScrEffShakeV:
        m_Current = 0.0;
        m_Aux = 0.0;
        m_Step = kClockStep;
        m_Counter = 0;
        break;
    case kScrEffBlink:
        m_Current = 0.0;
        m_Step = kClockStep;
        m_Counter = 0;
        m_Phase = 0;
        break;
    case kScrEffSplitH:
    case kScrEffSplitV:
    case kScrEffWaveH:
    case kScrEffWaveV:
    case kScrEffRotate:
    case kScrEffCircle:
    case kScrEffZoom:
    case kScrEffLens:
    case kScrEffMosaic:
        if (variant == 1) {
            std::swap(p[1], p[2]);
        }
        m_Current = p[1];
        m_Step = ValueStep(p[1], p[2], p[0]);
        if (row.m_nKind == kScrEffWaveH || row.m_nKind == kScrEffWaveV) {
            m_Counter = 0;
        }
        break;
    default:
        break;
    }
}

// Leaves out the effect number, run type, loop flag and direction: they belong to the running
// effect, and Restart still needs them after the copy.
void cEffectRun::CopyPrepared(const cEffectRun& prepared)
{
    m_pDefinition = prepared.m_pDefinition;
    m_Start = prepared.m_Start;
    m_End = prepared.m_End;
    m_Current = prepared.m_Current;
    m_Aux = prepared.m_Aux;
    m_Step = prepared.m_Step;
    m_Counter = prepared.m_Counter;
    m_Phase = prepared.m_Phase;
}

// Keeps pointers to both tables for Restart, so the tables must outlive the run.
void cEffectRun::StartFrom(const cCheckedVector<cEffectRun>& runs, const cCheckedVector<cEffectRun>& reversed,
                           int32_t effectNo, int32_t runType, int32_t bLoop)
{
    m_pRuns = &runs;
    m_pRunsRev = &reversed;
    CopyPrepared((runType == kRunReversed ? reversed : runs).At(effectNo));
    m_bReversed = runType == kRunReversed ? 1 : 0;
    m_EffectNo = static_cast<int16_t>(effectNo);
    m_RunType = runType;
    m_bLoop = bLoop;
}

void cEffectRun::Start(const cEffectRunTables& tables, int32_t effectNo, int32_t runType, int32_t bLoop)
{
    StartFrom(tables.m_CharaRuns, tables.m_CharaRunsRev, effectNo, runType, bLoop);
}

void cEffectRun::Restart()
{
    // A back-and-forth run turns round at each restart: 0 to 10, then 10 to 0, then 0 to 10 again.
    // Other run types repeat in the direction they had.
    if (m_RunType == kRunBackAndForth) {
        m_bReversed = !m_bReversed;
    }
    if (m_pRuns && m_pRunsRev) {
        CopyPrepared((m_bReversed ? *m_pRunsRev : *m_pRuns).At(m_EffectNo));
    }
}

// Advances one frame and returns 1 once the run is over, 0 while it goes on or has restarted. The
// end value itself still counts as running: from 0 to 6 with step 1, six calls return 0 and the
// seventh passes the end.
int cEffectRun::Step()
{
    if (m_Start <= m_End) {
        m_Current += m_Step;
        if (m_Current <= m_End) {
            return 0;
        }
    } else {
        m_Current -= m_Step;
        if (m_Current >= m_End) {
            return 0;
        }
    }
    if (Repeats()) {
        Restart();
        return 0;
    }
    return 1;
}

void cEffectRun::StartScreen(const cEffectRunTables& tables, int32_t effectNo, int32_t runType, int32_t bLoop)
{
    StartFrom(tables.m_ScreenRuns, tables.m_ScreenRunsRev, effectNo, runType, bLoop);
}

// Like Step, but between the caller's ends and judged by the whole part: counting up to 30, a
// value of 30.9 still runs and 31 ends it.
int cEffectRun::StepScreen(double a, double b)
{
    if (a <= b) {
        m_Current += m_Step;
        if (TruncToInt(m_Current) <= b) {
            return 0;
        }
    } else {
        m_Current -= m_Step;
        if (TruncToInt(m_Current) >= b) {
            return 0;
        }
    }
    if (Repeats()) {
        Restart();
        return 0;
    }
    return 1;
}

void cEffectRunTables::Build(const cDatabase& database)
{
    // The tables work on their own copies, so neither the cleared kinds nor the swapped parameters
    // reach the database.
    m_CharaRows = database.m_cgCharaEffect;
    m_ScreenRows = database.m_cgScrEffect;
    // Row 0 stands for no effect: it draws plainly and never ends.
    if (!m_CharaRows.empty()) {
        m_CharaRows.front().m_nKind = 0;
    }
    if (!m_ScreenRows.empty()) {
        m_ScreenRows.front().m_nKind = 0;
    }
    // Copied after row 0 is cleared, so that the reversed tables have it too, and before the runs
    // are prepared, since those take pointers into the rows.
    m_CharaRowsRev = m_CharaRows;
    m_ScreenRowsRev = m_ScreenRows;
    PrepareTable(m_CharaRows, m_CharaRowsRev, m_CharaRuns, m_CharaRunsRev, &cEffectRun::Prepare);
    PrepareTable(m_ScreenRows, m_ScreenRowsRev, m_ScreenRuns, m_ScreenRunsRev, &cEffectRun::PrepareScreen);
}
