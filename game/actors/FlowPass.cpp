// The flow pass of a think: scheduled animations, one step of every
// running flow, then deferred deletions and released flow IDs.

#include "game/data/DatabaseTables.h"
#include "data/records/EdFlow.h"
#include "game/actors/CharaBase.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageRun.h"
#include "game/field/StageData.h"

// Turns each schedule entry whose StartStep equals the flow's step count into an overlay.
// RunFlowPass calls this before stepping, so the comparison uses the count from before this pass's
// step.
void cCharaBase::PlayAnimationSchedule(const cStageData& data)
{
    for (const cFlowRun& flow : m_Flows) {
        if (!flow.m_bRunning || flow.m_bPaused) {
            continue;
        }
        for (const sAnimeSchedule& entry : flow.m_Schedule) {
            if (entry.StartStep != flow.m_StepsRun) {
                continue;
            }
            const cDbAnime& anime = AnimeRows(data.Database()).At(entry.Anime);
            AnimeFrameList frames;
            bool bLengthened = false;
            for (const cDbAnimeFrame& frame : anime.m_cgFrame) {
                sAnimeFrame f{frame.m_nCell, frame.m_nTime * 6, frame.m_bCommand};
                if (!bLengthened && f.Lock && entry.bHold && entry.Hold > 1) {
                    // The first stop frame is held for the command's time: Hold 30 adds 29 to that
                    // frame's own duration. Jumps and swords have bHold 0 and keep theirs.
                    f.Duration += entry.Hold - 1;
                    bLengthened = true;
                }
                frames.push_back(f);
            }
            frames.push_back(sAnimeFrame{kAnimeEnd, 0, 0});
            sOverlay overlay;
            overlay.Anime.SetList(AnimeList(1, frames));
            // Starts partway in when the lead-in did not fit before the command: 12 frames with
            // Skip 7 leave a Countdown of 5.
            for (int32_t k = 0; k < entry.Skip; ++k) {
                overlay.Anime.Advance();
            }
            overlay.bPriority = entry.bHold;
            overlay.Countdown = entry.Frames;
            overlay.Hold = entry.Hold;
            overlay.Serial = flow.m_Serial;
            m_Overlays.push_back(overlay);
        }
    }
}

// Returns 1 as soon as the character has vanished, if that is tested, or a flow other than a death
// flow finds m_HP at 0 or less in a normal pass. That early return leaves deletions and ID
// releases flagged for a later pass.
int cCharaBase::RunFlowPass(const sStageViews& world, bool bDeathOnly, bool bTestVanish)
{
    if (m_CrushGrace > 0) {
        --m_CrushGrace;
    }
    PlayAnimationSchedule(world.Data);
    int result = 0;
    for (size_t i = 0; i < m_Flows.size(); ++i) {
        cFlowRun& flow = m_Flows[i];
        if (!flow.m_bRunning) {
            continue;
        }
        if (flow.m_Cmds.empty()) {
            flow.Stop(*this);
            continue;
        }
        if (flow.m_bPaused || flow.m_bFrozen || (bDeathOnly && flow.Trigger() != kTrigDeath)) {
            continue;
        }
        world.Run.m_Current.pChara = this;
        if (flow.Step(world)) {
            flow.Stop(*this);
        }
        if ((bTestVanish && m_bVanished) || (!bDeathOnly && flow.Trigger() != kTrigDeath && m_HP <= 0)) {
            result = 1;
            break;
        }
    }
    world.Run.m_Current.pChara = nullptr;
    world.Run.m_Current.pFlow = nullptr;
    world.Run.m_Current.pCmd = nullptr;
    if (result) {
        return result;
    }
    AfterFlowSteps(world);
    // Deleting inside the loop above would shift indexes and invalidate its flow reference, so
    // marked flows are removed after the stepping.
    if (m_bDeletePending) {
        for (int32_t i = 0; i < static_cast<int32_t>(m_Flows.size());) {
            if (m_Flows[i].m_bDeletePending) {
                DeleteFlowAt(i);
            } else {
                ++i;
            }
        }
        m_bDeletePending = 0;
    }
    // An ID marked stopped keeps its running bit until here, so it stays taken while the flows
    // step; this also releases IDs claimed by CheckKeyConditions for held keys.
    if (m_bIdStopped) {
        for (int32_t id = 0; id < kFlowIdCount; ++id) {
            if (m_IdStopped[id]) {
                m_IdRunning[id] = 0;
                m_IdStopped[id] = 0;
            }
        }
        m_bIdStopped = 0;
    }
    return 0;
}
