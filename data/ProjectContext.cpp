/*
 * Holds a pointer to the project context in force and answers row checks from its counts. A scope
 * object puts its context in place and restores the previous pointer at its end, so scopes may
 * nest but must end in reverse order. The context itself is not copied and has to outlive its
 * scope.
 */
#include "data/ProjectContext.h"

namespace {

const cProjectContext* g_pContext = nullptr;

int32_t TableIndex(eDbTable table)
{
    int32_t i = static_cast<int32_t>(table);
    return i >= 0 && i < kDbTableCount ? i : -1;
}

}  // namespace

cProjectContext::cProjectContext()
{
    for (int32_t& count : m_RowCounts) {
        count = kUnknownCount;
    }
}

void cProjectContext::SetRowCount(eDbTable table, int32_t count)
{
    int32_t i = TableIndex(table);
    if (i >= 0) {
        m_RowCounts[i] = count < 0 ? kUnknownCount : count;
    }
}

int32_t cProjectContext::RowCount(eDbTable table) const
{
    int32_t i = TableIndex(table);
    return i >= 0 ? m_RowCounts[i] : kUnknownCount;
}

bool cProjectContext::IsRow(eDbTable table, uint32_t row) const
{
    int32_t count = RowCount(table);
    // With a count of 10, -1 arrives as 4294967295 and fails, but an unknown count accepts even
    // that.
    return count == kUnknownCount || row < static_cast<uint32_t>(count);
}

const cProjectContext& CurrentProjectContext()
{
    static const cProjectContext s_Empty;
    return g_pContext ? *g_pContext : s_Empty;
}

cProjectContextScope::cProjectContextScope(const cProjectContext& context) : m_pPrevious(g_pContext)
{
    g_pContext = &context;
}

cProjectContextScope::~cProjectContextScope()
{
    g_pContext = m_pPrevious;
}
