/*
 * Edits the project options on two pages and writes them to their file. The general page is bound
 * to the options themselves, while the inheritance page edits a shadow that Apply copies over. The
 * general page carries the callbacks for both pages, so one OK or 適用 leads to one Apply. Create
 * has to succeed before the sheet can be used.
 */
#include "editor/world/win32/PrjOptionSheet.h"

#include <new>
#include <utility>

#include "editor/database/SaveReport.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"

cPrjOptionSheet::cPrjOptionSheet(cWindow* pParent, cApp* pApp, std::unique_ptr<cPropSheet>* pHolder,
                                 iEditorNotices* pNotices, cPrjOption& option, std::string path)
    : cPropSheet(1, pParent, pApp),
      m_Option(option),
      m_Path(std::move(path)),
      m_pNotices(pNotices),
      m_General(kPrjGeneralTemplate, pParent, pApp, &ApplyPrjGeneralRules),
      m_Inherit(kPrjInheritTemplate, pParent, pApp)
{
    Register(pHolder);
    BuildPrjGeneralPanel(m_General.m_Panel, m_Option);
    m_General.BuildPanel();
    m_General.OnApply = [this] { return Apply(); };
    m_General.OnClosed = [this] {
        if (m_pNotices) {
            m_pNotices->OnProjectOptionsClosed();
        }
    };
    m_General.OnPageCommand = [this](cSettingsPage&, uint16_t id, uint16_t code) { OnGeneralCommand(id, code); };
}

cPrjOptionSheet::~cPrjOptionSheet()
{
    // The default record's editor has the general page as its parent, so it goes while that page
    // still exists.
    m_DefaultEditor.reset();
    // Destroyed here and not left to the base class: a shown page calls OnClosed on WM_DESTROY,
    // and that callback reads members of this object.
    Destroy();
}

HWND cPrjOptionSheet::Create()
{
    // Checked before a page is added, so a mismatch leaves no half-built sheet; the caller sees
    // null.
    if (!BuildPrjInheritPanel(m_Inherit.m_Panel, m_Option, m_Shadow)) {
        ErrorBox(kPrjInheritMismatch);
        ReportLog("%s", kPrjInheritMismatchLog);
        return nullptr;
    }
    m_Inherit.BuildPanel();
    AddPage(&m_General);
    AddPage(&m_Inherit);
    FitEachPage();  // the general page needs a small part of the inheritance page's room
    SetCaption("プロジェクトオプション");
    return cPropSheet::Create();
}

bool cPrjOptionSheet::Apply()
{
    // The order matters: the controls go into the shadow first, then the shadow into the options.
    // If the inheritance page was never shown, its flags in the options stay untouched.
    StoreShownPages({&m_General, &m_Inherit});
    if (m_Inherit.IsShown()) {
        m_Shadow.Store(m_Option);
    }
    return ReportIfNotSaved(SavePrjOption(m_Option, m_Path), m_Path);
}

void cPrjOptionSheet::OnGeneralCommand(uint16_t id, uint16_t code)
{
    if (code != BN_CLICKED) {
        return;
    }
    if (id == kIdPrjDefBlock || id == kIdPrjDefChara || id == kIdPrjDefItem) {
        if (m_EditDefault) {
            // The three button IDs must be consecutive in the order block, character, item, as the
            // difference is the layer: 0, 1 or 2.
            m_EditDefault(id - kIdPrjDefBlock, &m_General, m_DefaultEditor);
        }
        return;
    }
    if (id != kIdPrjBrowseGame) {
        return;
    }
    // A chosen program that cannot be made relative is ignored. The path goes into the field; the
    // options take it at the next Apply.
    std::string path;
    if (ChooseOpenFile(m_General.m_hWnd, path, 260, FileFilter("ExeFile ( *.exe )", "*.exe"), ".\\",
                       "ゲームプログラムの選択", "exe", false, nullptr) &&
        MakeRelativePath(path)) {
        m_General.SetText(kIdPrjGamePath, path);
    }
}

cPrjOptionSheet* OpenPrjOptionSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, cApp* pApp,
                                    iEditorNotices* pNotices, cPrjOption& option, const std::string& path)
{
    return OpenSettingsSheet<cPrjOptionSheet>(holder, pParent, pApp, pNotices, option, path);
}
