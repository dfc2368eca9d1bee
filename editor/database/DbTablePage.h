#pragma once
// What every page of the database window shares: which table it edits and
// how its record list shows it, the file picker of the pages that name a
// file, the rows a page makes sure of, the name taken from the file name,
// and the working copy that goes back into the table only when the page
// was opened.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ListModel.h"
#include "controls/RecordListModel.h"
#include "data/database/DbTable.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/Panel.h"
#include "framework/CheckedVector.h"

// Control ids every table page has.
constexpr int32_t kDbNameChars = 12;
constexpr int32_t kDbPathChars = 260;

// Pages of the database window, by tab position.
enum eDbPage : int32_t {
    kPageAnimeSet,
    kPageAnime,
    kPageCharaBmp,
    kPageSwordType,
    kPageEffect,
    kPageCharaEffect,
    kPageScrEffect,
    kPagePicture,
    kPageSound,
    kPageBgm,
    kDbPageCount
};

// The open dialog of a page's "参照".
struct sDbFilePicker {
    const char* Folder;
    const char* Title;
    const char* Filter;   // description
    const char* Pattern;
    const char* Extension;
};

struct sDbPageSpec {
    eDbPage Page;
    uint16_t Template;
    const char* Caption;
    eDbTable Table;
    uint16_t ListId;
    int32_t Hidden;        // leading rows the list does not show
    int32_t MaxRows;       // shown rows at most
    int32_t MinTableRows;  // rows the table is given when the window opens
    const sDbFilePicker* pPicker;  // null: the page names no file
};

const sDbPageSpec& DbPageSpec(eDbPage page);

// The buttons of a table page that act on its record list (新規, クリア,
// データ数) rather than on the record shown: they work on the end line too.
inline bool IsTableListButton(uint16_t id)
{
    return id == kIdDbNew || id == kIdDbClear || id == kIdDbCount;
}

// Appends default rows until the table has minimum rows.
template <class T>
void EnsureRows(cCheckedVector<T>& table, int32_t minimum)
{
    while (static_cast<int32_t>(table.size()) < minimum) {
        table.push_back(T());
    }
}

// The name "ファイル名と同じ" takes from a path: the file name without its
// folder and extension; false (name unchanged) when it has no extension.
bool NameFromPath(const std::string& path, std::string& name);

// The "ファイル名と同じ" rule: while the check box is ticked the name edit
// is disabled and follows the path's file name; otherwise it is enabled.
void ApplyNameFromFile(iPanelView& view, uint16_t checkId, uint16_t pathId);

// One line of a table's list: the row's name.
template <class T>
void RowNameText(std::string& text, int32_t, const T& row)
{
    text = row.m_strName;
}

// A table page's records: the working copy (taken from the table when the
// page is made), the edit target, and the record list's set-up over them.
template <class T>
class cDbTableData {
public:
    using ItemText = typename cCtrlListInit<T>::ItemText;

    cDbTableData(cCheckedVector<T>& table, const sDbPageSpec& spec, ItemText text = &RowNameText<T>)
        : m_Table(table), m_Spec(spec)
    {
        EnsureRows(table, spec.MinTableRows);
        m_Working = table;
        m_ListInit.Set(spec.ListId, &m_Table, &m_Working, &m_Target, text,
                       {.bExtended = true, .bNumbered = true, .MinCount = 1, .MaxCount = spec.MaxRows,
                        .Offset = spec.Hidden, .bEndLine = true});
    }
    cDbTableData(const cDbTableData&) = delete;
    cDbTableData& operator=(const cDbTableData&) = delete;

    // Only a page that was opened (its list attached) goes back into its
    // table; a page never opened leaves the table as it was loaded.
    void Commit(cListModel& list, bool bOpened)
    {
        if (bOpened) {
            list.CtrlToData();
        }
    }

    cCheckedVector<T>& m_Table;
    const sDbPageSpec& m_Spec;
    cCheckedVector<T> m_Working;
    T m_Target;
    cCtrlListInit<T> m_ListInit;
};

// What a page's commit came to.
enum class eDbCommit {
    Stored,    // its edits are in the table (or it had none)
    Told,      // stored, and the user was told of something that failed (a picture that did not load)
    Withheld,  // edits the table can't take were kept back, and the user was told why
};

// What the database window's apply does with each page.
class iDbPageCommit {
public:
    virtual eDbCommit Commit() = 0;

protected:
    ~iDbPageCommit() = default;
};

// 適用 and OK: every page commits, in page order, twice over (a page that
// told the user of a failure is not committed again, so it tells it once);
// then the database is saved once. True when it was saved and no page
// withheld its edits.
template <class Pages, class Save>
bool ApplyDatabasePages(const Pages& pages, Save&& save)
{
    std::vector<eDbCommit> results(pages.size(), eDbCommit::Stored);
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i] && results[i] == eDbCommit::Stored) {
                results[i] = pages[i]->Commit();
            }
        }
    }
    const bool bSaved = save();
    return bSaved && std::find(results.begin(), results.end(), eDbCommit::Withheld) == results.end();
}
