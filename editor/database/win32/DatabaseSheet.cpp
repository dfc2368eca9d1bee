/*
 * Builds the database window, owns its pages and passes apply, idle redraw and closing on to them.
 * Create() fills one slot per page and adds the pages in slot order; OnApply() gives the same
 * pages to ApplyDatabasePages together with the step that saves the tables. The pages reach the
 * database, the editor parts and the shared preview counter through the sheet.
 */
#include "editor/database/win32/DatabaseSheet.h"

#include <new>

#include "editor/database/SaveReport.h"
#include "editor/database/win32/DbAnimePages.h"
#include "editor/database/win32/DbEffectPages.h"
#include "editor/database/win32/DbFilePages.h"
#include "editor/database/win32/DbSwordPage.h"
#include "framework/MessageBoxes.h"

// The property sheet expects a PSNRET code: after a failed save, PSNRET_INVALID_NOCHANGEPAGE keeps
// the window open on the same page.
LONG_PTR ApplyNotifyResult(bool bSaved)
{
    return bSaved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
}

cDatabaseSheet::cDatabaseSheet(cWindow* pParent, const sEditorParts& parts, std::unique_ptr<cPropSheet>* pHolder,
                               iEditorNotices* pNotices)
    : cPropSheet(1, pParent, &parts.App), m_Parts(parts), m_Db(parts.Project.m_Database), m_pNotices(pNotices)
{
    Register(pHolder);
}

// The window goes first, so that its pages see their WM_DESTROY while they
// are still there.
cDatabaseSheet::~cDatabaseSheet()
{
    Destroy();
}

HWND cDatabaseSheet::Create()
{
    cWindow* pParent = m_pParentWnd;
    cApp* pApp = m_pApp;
    m_Owned[kPageAnimeSet].reset(new (std::nothrow) cAnimeSetPage(*this, pParent, pApp));
    m_Owned[kPageAnime].reset(new (std::nothrow) cAnimePage(*this, pParent, pApp));
    m_Owned[kPageCharaBmp].reset(new (std::nothrow) cCharaBmpPage(*this, pParent, pApp));
    m_Owned[kPageSwordType].reset(new (std::nothrow) cSwordTypePage(*this, pParent, pApp));
    m_Owned[kPageEffect].reset(new (std::nothrow) cEffectPage(*this, pParent, pApp));
    m_Owned[kPageCharaEffect].reset(MakeCharaEffectPage(*this, pParent, pApp));
    m_Owned[kPageScrEffect].reset(MakeScrEffectPage(*this, pParent, pApp));
    m_Owned[kPagePicture].reset(MakePicturePage(*this, pParent, pApp));
    m_Owned[kPageSound].reset(MakeSoundPage(*this, pParent, pApp));
    m_Owned[kPageBgm].reset(MakeBgmPage(*this, pParent, pApp));
    for (const std::unique_ptr<cDbPage>& pPage : m_Owned) {
        // The pages are made with a non-throwing new, so one that found no memory arrives here as
        // null, and the sheet's window is then not created.
        if (!pPage) {
            OutOfMemory();
            return nullptr;
        }
        AddPage(pPage.get());
    }
    SetCaption("データベース");
    return cPropSheet::Create();
}

bool cDatabaseSheet::OnApply()
{
    std::vector<iDbPageCommit*> pages;
    for (const std::unique_ptr<cDbPage>& pPage : m_Owned) {
        pages.push_back(pPage.get());
    }
    // The save is a callback because ApplyDatabasePages decides when it runs: a page's commit may
    // be withheld.
    return ApplyDatabasePages(pages, [this] {
        std::string failed;
        const sFileResult saved = m_Db.Save(&failed);
        return ReportIfNotSaved(saved, failed);
    });
}

void cDatabaseSheet::RedrawCurPage(int32_t step)
{
    const int32_t page = GetCurPage();
    // The index is checked before use, and a slot can be empty if Create() ran out of memory.
    if (page >= 0 && page < kDbPageCount && m_Owned[static_cast<size_t>(page)]) {
        m_Owned[static_cast<size_t>(page)]->DrawPage(step);
    }
}

bool cDatabaseSheet::IsAnimating() const
{
    const int32_t page = GetCurPage();
    return page == kPageAnimeSet || page == kPageAnime;
}

cDatabaseSheet* OpenDatabaseSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEditorParts& parts,
                                  iEditorNotices* pNotices)
{
    parts.App.ShowAll(false);
    parts.App.EnableAll(false);
    // The old sheet goes before the new one is made, since both use this holder and the
    // constructor registers its address.
    holder.reset();
    auto* pSheet = new (std::nothrow) cDatabaseSheet(pParent, parts, &holder, pNotices);
    if (!pSheet) {
        OutOfMemory();
        return nullptr;
    }
    holder.reset(pSheet);
    pSheet->Create();
    return pSheet;
}
