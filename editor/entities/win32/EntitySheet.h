#pragma once
// The modeless property sheet of a data editor: its pages, the session
// that holds the browse list and commits, the page that opens first, and
// what happens when it closes. One sheet edits one record; the window that
// opens it keeps it in a holder slot, which the application's message loop
// resets once OK or Cancel has closed the sheet.

#include <functional>
#include <memory>
#include <vector>

#include "editor/entities/win32/EntityPage.h"
#include "editor/stage/StageMemory.h"
#include "framework/win32/App.h"

template <class R>
class cEntitySheet : public cPropSheet {
public:
    using Page = cEntityPage<R>;
    // Told when the sheet's first page goes (the close notice of the kind).
    using ClosedFn = std::function<void()>;

    cEntitySheet(cWindow* pParent, const sEntityParts& parts, const char* caption)
        : cPropSheet(1, pParent, &parts.Editor.App), m_Parts(parts), m_Doc(parts.Editor.Doc()), m_Session(m_Doc)
    {
        SetCaption(caption);
        m_Parts.Memory.Current = sEntityKind<R>::Editor;
    }
    ~cEntitySheet() override { Destroy(); }

    const sEntityParts& Parts() const { return m_Parts; }
    sStageDocument& Document() { return m_Doc; }
    cDataEditSession<R>& Session() { return m_Session; }
    Page& FirstPage() { return *m_Pages.front(); }
    const std::vector<std::unique_ptr<Page>>& Pages() const { return m_Pages; }
    void SetClosedNotice(ClosedFn fn) { m_Closed = std::move(fn); }

    // Adds the pages (made by the kind), builds the sheet on the page the
    // kind last closed on.
    HWND Build(std::vector<std::unique_ptr<Page>> pages)
    {
        m_Pages = std::move(pages);
        const R record = m_Session.Load();
        for (auto& pPage : m_Pages) {
            pPage->m_Work = record;
            AddPage(pPage.get());
        }
        HWND hWnd = Create(false);
        const int32_t last = sEntityKind<R>::LastPage(m_Parts.Memory);
        if (hWnd && last > 0 && static_cast<size_t>(last) < m_Pages.size()) {
            SetCurPage(last);
        }
        Show();
        return hWnd;
    }

    // The browse step of a page: its work record back into the browse
    // list, the next entry loaded into every page.
    void Browse(Page& page, int32_t step)
    {
        page.Store();
        m_Session.Step(page.m_Work, step);
        for (auto& pPage : m_Pages) {
            if (pPage.get() != &page) {
                pPage->m_Work = page.m_Work;
            }
        }
        for (auto& pPage : m_Pages) {
            pPage->OnBrowsed();
        }
        page.LoadControls();
    }

    // Builds the sheet on one page of each class, in order.
    template <class... P>
    bool BuildPagesOf()
    {
        std::vector<std::unique_ptr<Page>> pages;
        (pages.push_back(std::make_unique<P>(m_pParentWnd, m_pApp, this)), ...);
        return Build(std::move(pages)) != nullptr;
    }

    // A page was left: the others take its work record.
    void SyncPages(const Page& from)
    {
        for (auto& pPage : m_Pages) {
            if (pPage.get() != &from) {
                pPage->m_Work = from.m_Work;
            }
        }
    }

    void OnApply()
    {
        sEntityKind<R>::LastPage(m_Parts.Memory) = GetCurPage();
        Page* pCurrent = CurrentPage();
        if (pCurrent) {
            pCurrent->Store();
            SyncPages(*pCurrent);
        }
        // The record goes into the stage or its palettes as one action of
        // the stage document's memory policy.
        RunStageAction(m_Doc, m_Parts.Editor.Files, {"データの変更", 0, true},
                       [this] { m_Session.Commit(FirstPage().m_Work); });
        ++m_Applies;
    }

    void OnCancel() { sEntityKind<R>::LastPage(m_Parts.Memory) = GetCurPage(); }

    // The first page went: a layer switched to for a placed record is left
    // again, and the windows the opener disabled take input again.
    void OnClosed()
    {
        if (m_Session.Context() == kEditPlaced) {
            cCurrentStage& current = m_Doc.Current;
            if (current.m_ActiveLayer != current.m_ChosenLayer) {
                current.SelectLayer(current.m_ChosenLayer);
            }
        }
        if (m_pApp) {
            m_pApp->EnableAll(true);
        }
        if (m_Closed) {
            m_Closed();
        }
    }

    Page* CurrentPage()
    {
        const int32_t index = GetCurPage();
        return index >= 0 && static_cast<size_t>(index) < m_Pages.size() ? m_Pages[static_cast<size_t>(index)].get()
                                                                         : nullptr;
    }

    int32_t m_Applies = 0;

private:
    sEntityParts m_Parts;
    sStageDocument& m_Doc;
    cDataEditSession<R> m_Session;
    std::vector<std::unique_ptr<Page>> m_Pages;
    ClosedFn m_Closed;
};

// What every opener does once the editing state points at the record:
// the other windows disabled, the editor its slot still holds deleted, the
// new one made by make, kept in the slot and built.
template <class S>
S* OpenEntitySheet(std::unique_ptr<cPropSheet>& holder, cApp* pApp, const std::function<std::unique_ptr<S>()>& make)
{
    if (pApp) {
        pApp->EnableAll(false);
    }
    holder.reset();
    std::unique_ptr<S> pSheet = make();
    S* pRaw = pSheet.get();
    holder = std::move(pSheet);
    if (!pRaw->BuildPages()) {
        holder.reset();
        if (pApp) {
            pApp->EnableAll(true);
        }
        return nullptr;
    }
    pRaw->Register(&holder);
    return pRaw;
}
