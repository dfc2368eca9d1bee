// Installing, relinking and deleting the runtime flows of a character, and
// the animation schedule of a flow.

#include <algorithm>

#include "game/data/DatabaseTables.h"
#include "data/records/EdFlow.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CommandTable.h"
#include "game/actors/StageViews.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {


// The frames of an animation before its first stop frame, in frames.
int32_t AnimeLength(const cDbAnime& anime)
{
    // The 64-bit sum and the clamp keep the result within int32_t. Frame times 5 and 3 before a
    // stop frame give 48.
    int64_t length = 0;
    for (const cDbAnimeFrame& frame : anime.m_cgFrame) {
        if (frame.m_bCommand) {
            break;
        }
        length += static_cast<int64_t>(frame.m_nTime) * 6;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(length, 0, INT32_MAX));
}

// Times each command's animation so that its lead-in, the frames before the first stop frame, ends
// as the command begins. t is the command's start in sub-steps. With n = 2, a 12-frame lead-in
// needs 24 sub-steps: for a command at 30 it starts at step 6; for one at 10 it starts at 0 with 7
// frames skipped and 5 played.
void BuildSchedule(const sStageViews& world, cFlowRun& flow)
{
    const int32_t n = world.Field.m_Values.N;
    flow.m_Schedule.clear();
    int64_t t = 0;
    for (size_t j = 0; j < flow.m_Cmds.size(); ++j) {
        const cCmdRun& run = flow.m_Cmds[j];
        const cEdCommand& cmd = run.Command();
        if (cmd.m_AnimeNo != 0) {
            const int32_t length = AnimeLength(AnimeRows(world.Data.Database()).At(cmd.m_AnimeNo));
            const int64_t s0 = static_cast<int64_t>(length) * n;
            int64_t s = s0;
            bool bReached = false;
            // Walks back until the earlier commands cover the lead-in; what is left in s is the
            // part that does not fit. Parallel commands are passed over because they do not move t
            // either.
            for (size_t k = j; k-- > 0;) {
                if (flow.m_Cmds[k].Command().m_Parallel) {
                    continue;
                }
                s -= flow.m_Cmds[k].m_Duration;
                if (s <= 0) {
                    bReached = true;
                    break;
                }
            }
            sAnimeSchedule entry;
            entry.Anime = cmd.m_AnimeNo;
            entry.Hold = static_cast<int16_t>(cmd.m_Time * 6);
            entry.bHold = (cmd.m_Kind == kCmdJump || cmd.m_Kind == kCmdSword) ? 0 : 1;
            if (bReached) {
                entry.StartStep = static_cast<int32_t>(t - s0);
                entry.Skip = 0;
                entry.Frames = static_cast<int16_t>(length);
            } else {
                const int64_t skip = std::min<int64_t>(n > 0 ? s / n : 0, length);
                entry.StartStep = 0;
                entry.Skip = static_cast<int16_t>(skip);
                entry.Frames = static_cast<int16_t>(length - skip);
            }
            flow.m_Schedule.push_back(entry);
        }
        if (!cmd.m_Parallel) {
            t += run.m_Duration;
        }
    }
}

}  // namespace

// Replaces the whole list, inserts at index, or appends when bAdd is set and index is outside the
// list. m_Flows and m_Chara.m_FlowList must change together, since entry r of one is the runtime
// form of entry r of the other.
void cCharaBase::InstallFlows(const sStageViews& world, const cEdFlowVector& flows, int32_t bFacing, int32_t bAdd, int32_t index)
{
    // The given flows may be this character's own list.
    const cEdFlowVector given = flows;
    const int32_t count = static_cast<int32_t>(given.size());
    int32_t first = 0;
    if (!bAdd) {
        m_Flows.assign(given.size(), cFlowRun());
        m_Chara.m_FlowList = given;
    } else if (index >= 0 && index < static_cast<int32_t>(m_Chara.m_FlowList.size())) {
        m_Chara.m_FlowList.insert(m_Chara.m_FlowList.begin() + index, given.begin(), given.end());
        m_Flows.insert(m_Flows.begin() + index, given.size(), cFlowRun());
        first = index;
    } else {
        first = static_cast<int32_t>(m_Chara.m_FlowList.size());
        m_Chara.m_FlowList.insert(m_Chara.m_FlowList.end(), given.begin(), given.end());
        m_Flows.insert(m_Flows.end(), given.size(), cFlowRun());
    }
    for (int32_t k = 0; k < count; ++k) {
        const int32_t r = first + k;
        cFlowRun& flow = m_Flows.At(r);
        cEdFlow& def = m_Chara.m_FlowList.At(r);
        flow.m_Index = r;
        flow.m_pDef = &def;
        // The serial stays with the flow when insertions and deletions shift its index, so
        // overlays are tied to it.
        flow.m_Serial = m_FlowCounter++;
        flow.m_KeyConds.clear();
        for (const cEdKeyCond& key : def.m_KeyCondList) {
            flow.m_KeyConds.push_back(&key);
        }
        flow.m_Cmds.assign(def.m_CmdList.size(), cCmdRun());
        for (size_t j = 0; j < def.m_CmdList.size(); ++j) {
            cCmdRun& run = flow.m_Cmds[j];
            run.m_pCommand = &def.m_CmdList[j];
            PrepareCommand(world, run, *this, bFacing);
        }
    }
    if (bAdd) {
        // Insertion can move the definitions and leave older flows with dangling pointers, so all
        // flows are linked again.
        RelinkFlows();
    }
    // The schedule reads command durations, so the commands are prepared first.
    for (int32_t k = 0; k < count; ++k) {
        BuildSchedule(world, m_Flows.At(first + k));
    }
}

void cCharaBase::RelinkFlows()
{
    for (size_t i = 0; i < m_Flows.size(); ++i) {
        cFlowRun& flow = m_Flows[i];
        cEdFlow& def = m_Chara.m_FlowList.At(static_cast<int32_t>(i));
        flow.m_Index = static_cast<int32_t>(i);
        flow.m_pDef = &def;
        flow.m_KeyConds.clear();
        for (const cEdKeyCond& key : def.m_KeyCondList) {
            flow.m_KeyConds.push_back(&key);
        }
        // Existing command runs survive the resize, so a running flow keeps its counters and work
        // values while its pointers are renewed.
        flow.m_Cmds.resize(def.m_CmdList.size());
        for (size_t j = 0; j < def.m_CmdList.size(); ++j) {
            flow.m_Cmds[j].m_pCommand = &def.m_CmdList[j];
        }
    }
}

void cCharaBase::DeleteFlowAt(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(m_Flows.size())) {
        return;
    }
    // Stopping the flow and removing its overlays by serial both need the entry, so they come
    // before the erase.
    m_Flows[index].Stop(*this);
    RemoveFlowOverlays(m_Flows[index].m_Serial);
    m_Flows.erase(m_Flows.begin() + index);
    if (index < static_cast<int32_t>(m_Chara.m_FlowList.size())) {
        m_Chara.m_FlowList.erase(m_Chara.m_FlowList.begin() + index);
    }
    RelinkFlows();
}

// ID 0 clears every flow and overlay and returns 0; another ID returns the index of the first flow
// deleted, or -1 when none has it.
int32_t cCharaBase::DeleteFlowsById(int32_t id)
{
    if (id == 0) {
        for (cFlowRun& flow : m_Flows) {
            flow.Stop(*this);
        }
        m_Flows.clear();
        m_Chara.m_FlowList.clear();
        m_Overlays.clear();
        return 0;
    }
    int32_t first = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(m_Flows.size());) {
        if (m_Flows[i].FlowId() == id) {
            if (first < 0) {
                first = i;
            }
            // i stays put because the next flow slides into this place: deleting ID 2 from IDs 1,
            // 2, 2, 1 removes index 1 twice and returns 1.
            DeleteFlowAt(i);
        } else {
            ++i;
        }
    }
    return first;
}
