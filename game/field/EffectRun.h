#pragma once
// A running character or screen effect: a copy of a prepared run of the
// CharaEffect or ScrEffect table (effect number 0: none). Every row of both
// tables is prepared once, forward and reversed (cEffectRunTables); starting
// an effect copies the prepared run, so any number of characters can play
// the same effect at once. The run holds the effect's clock or value and
// restarts itself for looping and back-and-forth runs.

#include <cstdint>

#include "data/database/DbKindEffect.h"
#include "framework/CheckedVector.h"

class cDatabase;
class cEffectRunTables;

// Character-effect types.
enum : int32_t {
    kCharaEffNone = 0, kCharaEffBurst, kCharaEffSplitH, kCharaEffSplitV, kCharaEffWaveH, kCharaEffWaveV,
    kCharaEffBlink, kCharaEffRotateA, kCharaEffRotateB, kCharaEffDepth, kCharaEffCircle, kCharaEffZoom,
    kCharaEffLens, kCharaEffColour, kCharaEffTranslucent, kCharaEffMosaic, kCharaEffBlur, kCharaEffTypeCount,
};
// Screen-effect types.
enum : int32_t {
    kScrEffNone = 0, kScrEffMove, kScrEffShakeH, kScrEffShakeV, kScrEffSplitH, kScrEffSplitV, kScrEffWaveH,
    kScrEffWaveV, kScrEffBlink, kScrEffRotate, kScrEffCircle, kScrEffZoom, kScrEffLens, kScrEffMosaic,
    kScrEffTypeCount,
};
// Run types: 0 "通常実行", 1 "反転実行", 2 "往復実行".
enum : int32_t { kRunNormal = 0, kRunReversed = 1, kRunBackAndForth = 2 };

// Frames of an effect's time in tenths of a second; a time below 1 counts
// as one frame, so that no step divides by zero.
int32_t EffectFrames(int32_t tenths);

class cEffectRun {
public:
    // Prepares row n of a table (variant 0 forward, 1 reverse: the reverse
    // row is reversed in place, so that its parameters read backwards).
    void Prepare(cDbKindEffect& row, int32_t n, int32_t variant);
    void PrepareScreen(cDbKindEffect& row, int32_t n, int32_t variant);

    // A character effect from the prepared runs of the tables; the run
    // keeps to those tables when it restarts.
    void Start(const cEffectRunTables& tables, int32_t effectNo, int32_t runType, int32_t bLoop);
    void Restart();
    // One frame; 1 when the effect has ended.
    int Step();
    // The same for the screen effect; its clock or value runs between the
    // bounds a and b, compared truncated.
    void StartScreen(const cEffectRunTables& tables, int32_t effectNo, int32_t runType, int32_t bLoop);
    int StepScreen(double a, double b);

    // The definition and every value of a prepared run.
    void CopyPrepared(const cEffectRun& prepared);
    void Clear() { *this = cEffectRun(); }
    bool IsRunning() const { return m_EffectNo != 0; }
    // The definition's type, 0 without an effect.
    int32_t Type() const { return m_EffectNo != 0 && m_pDefinition ? m_pDefinition->m_nKind : 0; }
    // Parameter p1 to p5 of the definition (0 without one).
    int32_t Param(int32_t p) const
    {
        return m_pDefinition && p >= 1 && p <= kEffectParamCount ? m_pDefinition->m_nnParam[p - 1] : 0;
    }

    int16_t m_EffectNo = 0;
    const cDbKindEffect* m_pDefinition = nullptr;  // the table row the run was prepared from
    int32_t m_RunType = kRunNormal;
    int32_t m_bLoop = 0;
    int32_t m_bReversed = 0;
    // Character runs: start, end and the current value; screen runs: the
    // current value and the auxiliary value (the shake offset).
    int32_t m_Start = 0;
    int32_t m_End = 0;
    double m_Current = 0.0;
    double m_Aux = 0.0;
    double m_Step = 0.0;
    int32_t m_Counter = 0;  // wave phase, blink counter, screen move offset x
    int32_t m_Phase = 0;    // blink phase, screen move offset y

private:
    // Whether the run starts again instead of ending.
    bool Repeats() const { return m_bLoop == 1 || (m_RunType == kRunBackAndForth && m_bReversed == 0); }
    // A start from the prepared runs of one table.
    void StartFrom(const cCheckedVector<cEffectRun>& runs, const cCheckedVector<cEffectRun>& reversed,
                   int32_t effectNo, int32_t runType, int32_t bLoop);

    // The prepared runs it started from, forward and reversed.
    const cCheckedVector<cEffectRun>* m_pRuns = nullptr;
    const cCheckedVector<cEffectRun>* m_pRunsRev = nullptr;
};

// The prepared runs of both effect tables, forward and reversed, one per
// row, with their own copies of the rows (the reversed ones reversed).
// Rows and runs keep their addresses: the tables are not copied.
class cEffectRunTables {
public:
    cEffectRunTables() = default;
    cEffectRunTables(const cEffectRunTables&) = delete;
    cEffectRunTables& operator=(const cEffectRunTables&) = delete;

    void Build(const cDatabase& database);

    cCheckedVector<cDbCharaEffect> m_CharaRows;
    cCheckedVector<cDbCharaEffect> m_CharaRowsRev;
    cCheckedVector<cDbScrEffect> m_ScreenRows;
    cCheckedVector<cDbScrEffect> m_ScreenRowsRev;
    cCheckedVector<cEffectRun> m_CharaRuns;
    cCheckedVector<cEffectRun> m_CharaRunsRev;
    cCheckedVector<cEffectRun> m_ScreenRuns;
    cCheckedVector<cEffectRun> m_ScreenRunsRev;
};
