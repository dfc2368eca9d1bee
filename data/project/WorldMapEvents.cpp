// Operations of the world map on its events: by position, by object, and the
// automatic world numbers.

#include <algorithm>
#include <functional>
#include <utility>

#include "data/project/WorldMap.h"

bool cWorldMap::HasEventAt(int32_t x, int32_t y) const
{
    return FindEventAt(x, y) != nullptr;
}

cWorldEvent* cWorldMap::FindEventAt(int32_t x, int32_t y)
{
    // Shares the const search; casting const away is allowed because this map is itself not const
    // here.
    return const_cast<cWorldEvent*>(std::as_const(*this).FindEventAt(x, y));
}

const cWorldEvent* cWorldMap::FindEventAt(int32_t x, int32_t y) const
{
    for (const cWorldEvent& event : m_cgEvents) {
        if (event.m_nX == x && event.m_nY == y) {
            return &event;
        }
    }
    return nullptr;
}

void cWorldMap::SetEventAt(cWorldEvent& event, int32_t x, int32_t y)
{
    // std::less orders any two pointers, while a plain < between unrelated objects has no
    // specified result. The event may well live outside the list.
    const std::less<const cWorldEvent*> before;
    const bool bOwn = !m_cgEvents.empty() && !before(&event, m_cgEvents.data()) &&
                      before(&event, m_cgEvents.data() + m_cgEvents.size());
    // Copied before the list changes: RemoveEventsAt may erase or shift the very object that event
    // refers to.
    cWorldEvent placed = event;
    placed.m_nX = x;
    placed.m_nY = y;
    // An own event that stands on another cell stays there unchanged, so the call adds a second
    // event and does not move the first.
    if (!bOwn) {
        event.m_nX = x;
        event.m_nY = y;
    }
    RemoveEventsAt(x, y);
    m_cgEvents.push_back(std::move(placed));
}

bool cWorldMap::RemoveEventsAt(int32_t x, int32_t y)
{
    const size_t before = m_cgEvents.size();
    // Later events close the gaps, so pointers and indexes into the list taken earlier no longer
    // hold.
    m_cgEvents.erase(std::remove_if(m_cgEvents.begin(), m_cgEvents.end(),
                                    [x, y](const cWorldEvent& e) { return e.m_nX == x && e.m_nY == y; }),
                     m_cgEvents.end());
    return m_cgEvents.size() != before;
}

int cWorldMap::RemoveEvent(const cWorldEvent* pEvent)
{
    for (size_t i = 0; i < m_cgEvents.size(); ++i) {
        // Compares addresses, not contents: an equal copy held elsewhere is not found, and null
        // matches nothing.
        if (&m_cgEvents[i] == pEvent) {
            m_cgEvents.erase(m_cgEvents.begin() + static_cast<std::ptrdiff_t>(i));
            return 1;
        }
    }
    return 0;
}

int cWorldMap::EraseEventAt(int32_t index)
{
    if (!m_cgEvents.IsValidIndex(index)) {
        return 0;
    }
    m_cgEvents.erase(m_cgEvents.begin() + index);
    return 1;
}

int32_t cWorldMap::NextFreeWorldNumber(const cWorldEvent* pExcluded) const
{
    // One flag per number, with slot 0 unused. If pages use 1, 2 and 4, the search below returns
    // 3.
    bool bTaken[kWorldNumberMax + 1] = {};
    for (const cWorldEvent& event : m_cgEvents) {
        // Skipping by address lets an event that is being renumbered get its own number back; with
        // null, every event counts.
        if (&event == pExcluded) {
            continue;
        }
        for (const cWorldEventEntry& page : event.m_cgPages) {
            if (page.m_nType == kEventWorld && page.m_nWorldNo >= 1 && page.m_nWorldNo <= kWorldNumberMax) {
                bTaken[page.m_nWorldNo] = true;
            }
        }
    }
    for (int32_t n = 1; n <= kWorldNumberMax; ++n) {
        if (!bTaken[n]) {
            return n;
        }
    }
    return 0;
}

void cWorldMap::AssignWorldNumbers(cWorldEvent& event, const cWorldEvent* pExcluded)
{
    for (cWorldEventEntry& page : event.m_cgPages) {
        if (page.m_nType == kEventWorld) {
            // While event is the excluded one or not part of the list, a number written here does
            // not count as taken, so all its world pages receive the same one.
            page.m_nWorldNo = NextFreeWorldNumber(pExcluded);
        }
    }
}
