// The frame a character shows: its base animation and the overlay
// animations its flows start.

#include <climits>

#include "game/data/DatabaseTables.h"
#include "data/project/SystemData.h"
#include "game/actors/CharaBase.h"
#include "game/actors/StageViews.h"

// Picks the frame number a character shows, from its base animation or from one overlay that a
// flow plays over it. CurrentFrame first steps the animations, unless told not to, then chooses
// among the overlays that are not frozen. The flow functions work on the same overlay list by
// serial: one drops a flow's overlays, the other two pause and resume them.
int32_t cCharaBase::CurrentFrame(bool bNoAdvance)
{
    if (!bNoAdvance) {
        m_Anime.Advance();
        for (auto it = m_Overlays.begin(); it != m_Overlays.end();) {
            if (it->bFrozen) {
                ++it;
                continue;
            }
            // An ended overlay leaves the list; erase already yields the next entry, so the loop
            // must not step again.
            if (it->Anime.Advance() == kAnimeEnd) {
                it = m_Overlays.erase(it);
                continue;
            }
            --it->Countdown;
            ++it;
        }
    }
    if (m_Overlays.empty()) {
        return m_Anime.FrameNumber();
    }
    int32_t best = INT32_MAX;
    const sOverlay* pChosen = nullptr;
    bool bSettled = false;
    for (const sOverlay& overlay : m_Overlays) {
        if (overlay.bFrozen) {
            continue;
        }
        if (bSettled) {
            if (overlay.Countdown <= 0 && best <= 0 && overlay.Countdown > best) {
                pChosen = &overlay;
                best = overlay.Countdown;
            }
        } else if (overlay.bPriority) {
            // Priority countdowns 5, -3, -1: 5 is taken, the lower -3 replaces it, then -1 meets a
            // best already at or below 0 and settles the choice. After that a countdown must lie
            // above best, up to 0, to win.
            if (overlay.Countdown <= 0 && best <= 0) {
                pChosen = &overlay;
                best = overlay.Countdown;
                bSettled = true;
            } else if (overlay.Countdown < best) {
                pChosen = &overlay;
                best = overlay.Countdown;
            }
        } else if (!pChosen) {
            pChosen = &overlay;
            best = INT32_MAX;
        }
    }
    return pChosen ? pChosen->Anime.FrameNumber() : m_Anime.FrameNumber();
}

void cCharaBase::RemoveFlowOverlays(int32_t serial)
{
    m_Overlays.remove_if([serial](const sOverlay& o) { return o.Serial == serial; });
}

void cCharaBase::FreezeFlowOverlays(int32_t serial)
{
    for (auto it = m_Overlays.begin(); it != m_Overlays.end();) {
        if (it->Serial != serial) {
            // At Countdown -3, Hold 3 gives -1 and the overlay is dropped; Hold 4 gives 0 and it
            // stays, frozen.
            ++it;
        } else if (it->Countdown + it->Hold - 1 < 0) {
            it = m_Overlays.erase(it);
        } else {
            it->bFrozen = 1;
            ++it;
        }
    }
}

void cCharaBase::ThawFlowOverlays(int32_t serial)
{
    for (sOverlay& o : m_Overlays) {
        if (o.Serial == serial) {
            o.bFrozen = 0;
        }
    }
}
