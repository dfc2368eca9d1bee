#pragma once
// The project options sheet "プロジェクトオプション": the general page (the
// default records, the older-stage policy, the game program for test play)
// and the page of inheritance defaults. 適用 and OK store the pages shown
// into the options and write data\PrjOption.dat.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "data/project/PrjOption.h"
#include "editor/database/win32/EditorNotices.h"
#include "editor/world/PrjOptionRules.h"
#include "editor/world/win32/SettingsPage.h"
#include "framework/win32/PropSheet.h"

class cPrjOptionSheet : public cPropSheet {
public:
    cPrjOptionSheet(cWindow* pParent, cApp* pApp, std::unique_ptr<cPropSheet>* pHolder, iEditorNotices* pNotices,
                    cPrjOption& option, std::string path);
    ~cPrjOptionSheet() override;

    // Null (after saying why) when the inheritance flags do not fit the
    // page's check boxes.
    HWND Create();
    // The pages shown into the options, the options into the file; a
    // failed write is reported. True when written.
    bool Apply();

    // Opens the data editor of a layer's default record (0 block, 1
    // character, 2 item) from the general page into the page's holder
    // slot; the default-record buttons do nothing without it.
    using DefaultEditFn = std::function<void(int32_t layer, cWindow* pPage, std::unique_ptr<cPropSheet>& holder)>;
    void SetDefaultEditor(DefaultEditFn fn) { m_EditDefault = std::move(fn); }

private:
    void OnGeneralCommand(uint16_t id, uint16_t code);

    cPrjOption& m_Option;
    std::string m_Path;
    iEditorNotices* m_pNotices;
    cPrjInheritShadow m_Shadow;
    cSettingsPage m_General;
    cSettingsPage m_Inherit;
    DefaultEditFn m_EditDefault;
    std::unique_ptr<cPropSheet> m_DefaultEditor;  // opened from the general page
};

// Opens the sheet from parent (the stage editor) with every other window
// disabled; an old sheet in the holder goes.
cPrjOptionSheet* OpenPrjOptionSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, cApp* pApp,
                                    iEditorNotices* pNotices, cPrjOption& option, const std::string& path);
