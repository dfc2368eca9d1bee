#pragma once
// The database window "データベース": a modeless property sheet with one
// page per table of the database. Its pages edit working copies; 適用 and OK
// copy the opened pages back into the tables and write the ten table files.

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

#include "data/database/Database.h"
#include "editor/database/DbTablePage.h"
#include "editor/database/win32/EditorNotices.h"
#include "editor/stage/win32/EditorParts.h"
#include "framework/AnimeCounter.h"
#include "framework/win32/PropSheet.h"

class cDbPage;

class cDatabaseSheet : public cPropSheet {
public:
    // Edits the project's database. Lists itself with the application
    // together with the holder that owns it.
    cDatabaseSheet(cWindow* pParent, const sEditorParts& parts, std::unique_ptr<cPropSheet>* pHolder,
                   iEditorNotices* pNotices);
    ~cDatabaseSheet() override;

    // Makes the ten pages and the sheet, captioned "データベース".
    HWND Create();
    // Every page commits twice, then the tables are written; a failed
    // write is reported. True when written.
    bool OnApply();
    // The idle redraw of the page shown: the animation previews (moved on
    // by step ticks) or the page's own drawing.
    void RedrawCurPage(int32_t step);
    // True while a page with a moving preview is shown: the editor's idle
    // loop then runs at 60 ticks a second.
    bool IsAnimating() const;

    cDbPage* Page(eDbPage page) const { return m_Owned[static_cast<size_t>(page)].get(); }
    cDatabase& Db() { return m_Db; }
    const sEditorParts& Parts() const { return m_Parts; }
    // The one preview stepper of the animation pages.
    cAnimeCounter& Preview() { return m_Preview; }
    iEditorNotices* Notices() const { return m_pNotices; }

private:
    const sEditorParts& m_Parts;
    cDatabase& m_Db;
    iEditorNotices* m_pNotices;
    std::array<std::unique_ptr<cDbPage>, kDbPageCount> m_Owned;
    cAnimeCounter m_Preview;
};

// Opens the database window from parent (the stage editor): every other
// modeless window is hidden and disabled, an old window in the holder goes,
// and the new one is made and kept there.
cDatabaseSheet* OpenDatabaseSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEditorParts& parts,
                                  iEditorNotices* pNotices);
