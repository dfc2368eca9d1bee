#pragma once
// Whether the control-instance table lists a dialog among the users of
// each control class (and value type) its panel builds.

#include <string>
#include <vector>

#include "editor/database/Panel.h"
#include "support/ControlInstanceTables.h"

inline eValueType PanelValueType(const sPanelCtrl& c)
{
    switch (c.Field.Type) {
    case ePanelField::I8: return eValueType::Char;
    case ePanelField::U8: return c.Kind == ePanelCtrl::Check ? eValueType::UChar
                                 : c.Kind == ePanelCtrl::Edit ? eValueType::UChar
                                                              : eValueType::Char;
    case ePanelField::I16: return eValueType::Short;
    case ePanelField::I32: return eValueType::Int;
    case ePanelField::F64: return eValueType::Double;
    default: return eValueType::None;
    }
}

inline eCtrlClass PanelClass(const sPanelCtrl& c)
{
    switch (c.Kind) {
    case ePanelCtrl::Edit: return eCtrlClass::EditVal;
    case ePanelCtrl::Combo: return eCtrlClass::Combo;
    case ePanelCtrl::Check: return eCtrlClass::Check;
    case ePanelCtrl::Text: return eCtrlClass::Text;
    case ePanelCtrl::Picture: return eCtrlClass::Bitmap;
    default: return eCtrlClass::Button;
    }
}

// The ids of the controls whose class the table does not list for the
// dialog (an 8-bit combo counts as the table's 8-bit combo).
inline std::vector<uint16_t> UnlistedCtrls(uint16_t templateId, const cPanel& panel)
{
    std::vector<uint16_t> out;
    for (const sPanelCtrl& c : panel.Ctrls()) {
        if (!DialogUsesClass(templateId, PanelClass(c), PanelValueType(c))) {
            out.push_back(c.Id);
        }
    }
    return out;
}
