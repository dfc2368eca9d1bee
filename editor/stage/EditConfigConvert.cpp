// Conversion of editor configurations stored by older releases.

#include "data/FormatVersions.h"
#include "editor/stage/EditConfig.h"

void cEditConfig::ConvertOldVersion(int32_t version)
{
    if (version < kVersionResizeAnchors) {
        m_nResizeAnchorX = 0;
        m_nResizeAnchorY = 0;
    }
    if (version < kVersionBarHeights) {
        m_nBarHeight1 = 20;
        m_nBarHeight2 = 28;
    }
}
