#include "controls/ControlInstances.h"

namespace {

// The ids of a set-up: the defaults, the standard set's or the explicit ones.
sListCmdIds IdsOf(const sListCommandSetup& setup, const sListCmdIds& defaults,
                  bool (*standardIds)(int32_t, int32_t, sListCmdIds&), const sListCmdIds& explicitIds)
{
    sListCmdIds ids = defaults;
    if (setup.Kind == eListCommands::Standard) {
        standardIds(setup.Mode, setup.Type, ids);
    } else if (setup.Kind == eListCommands::Explicit) {
        ids = explicitIds;
    }
    return ids;
}

}  // namespace

sListCmdIds sListCommandSetup::ExpectedAccelIds() const
{
    return IdsOf(*this, kDefaultAccelIds, &AccelIdsOf, AccelIds);
}

sListCmdIds sListCommandSetup::ExpectedMenuIds() const
{
    return IdsOf(*this, kDefaultMenuIds, &MenuIdsOf, MenuIds);
}
