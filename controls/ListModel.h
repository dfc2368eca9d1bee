#pragma once
// The record list apart from its window and its record type: which lines it
// shows (numbered records and an end line), its current line and selection,
// the editing operations with their count limits, and how the edit target
// follows the current record. The records themselves are reached through
// the operations a typed list (RecordListModel.h) gives; the list box
// through iListBox.
//
// Terms: records = the working vector's size; shown records = records less
// the index offset; lines = shown records plus the end line.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/ListBox.h"

struct sListSettings {
    bool bExtended = false;     // several lines may be selected
    bool bNumbered = false;     // lines start with their 1-based number
    int32_t MinCount = 0;       // shown records the user may not go below
    int32_t MaxCount = 0;       // shown records the user may not go beyond
    int32_t Offset = 0;         // leading records the list hides
    bool bEndLine = false;      // a line after the last record
    bool bNoSelection = false;  // the list may stay without a current line
};

class cListModel {
public:
    virtual ~cListModel() = default;

    // Binds the list box and takes the settings: the working copy is taken
    // from the source, the first line made current and the lines built.
    void Attach(iListBox* pBox, const sListSettings& settings);

    // The binding: the working copy from the source (and the edit target
    // from the current record), then the lines.
    void DataToCtrl();
    // The working copy back into the source: the only moment it gets there.
    void CtrlToData();

    void Refresh();
    // A line becomes current (with bFetch its record is fetched): with
    // extended selection the only one selected, so a list given another
    // record's rows keeps no mark made on the rows before; and in view.
    void SetCurIndex(int32_t line, bool bFetch);
    void ResetSelection(int32_t line, bool bFetch);
    int32_t GetCurSel() const;
    int32_t GetCurIndex() const;
    bool IsEndLine(int32_t line) const;
    void FetchCurrent();
    int CommitCurrent();
    int ReadSelection();
    void SyncSelection();
    void OnKillFocus();

    // Editing: 1 when done, 0 when refused (with a beep).
    int Insert();
    int Delete(int32_t line, bool bOnlyCurrent);
    int Cut();
    int Copy();
    int Paste();
    // A default record after the last; its line becomes current and its
    // record is fetched. With extended selection the selection stays where
    // it was, unless the list has an edit target: then the new line is the
    // only one selected, as its record is the one shown.
    int Append();
    int ClearData();
    int SetCount(int32_t count);

    // Right-click selection: the list box's top line is kept, and a line
    // of the list becomes current (with extended selection, a line already
    // selected keeps the whole selection; any other line is selected
    // alone) and its record is fetched. 0 when line is no line of the list.
    int SelectLine(int32_t line);
    // Whether the list box has that line (the end line counts).
    bool HasLine(int32_t line) const;
    // The line after the current one becomes current (alone, with extended
    // selection); with bFetch its record is fetched.
    void SelectNext(bool bFetch);

    // A child dialog on the current record: open runs it and returns its
    // end code (nonzero when confirmed). Nothing opens without a current
    // record (0); a confirmed dialog rebuilds the lines.
    using DialogRun = std::function<int()>;
    int EditWith(const DialogRun& open);
    // A default record is inserted before the current line and edited:
    // kept and the selection moved past it when confirmed (1), removed
    // again when not (0). A refused insertion opens nothing and gives 1.
    int InsertWith(const DialogRun& open);
    // The owners' insertion: as InsertWith, but nothing happens (0) when
    // bNeedsLine and no line is selected, or when the insertion is
    // refused; the dialog's end code otherwise.
    int InsertWithOwner(const DialogRun& open, bool bNeedsLine);

    int32_t Records() const { return RecordCount(); }
    int32_t ShownRecords() const { return RecordCount() - m_Settings.Offset; }
    int32_t Lines() const;
    const sListSettings& Settings() const { return m_Settings; }

    int32_t m_Cur = -1;
    int32_t m_Anchor = -1;
    std::vector<int32_t> m_Flags;
    int32_t m_PrevCur = -1;
    std::vector<int32_t> m_PrevFlags;
    int32_t m_Top = 0;

protected:
    // The records, by index into the working vector.
    virtual int32_t RecordCount() const = 0;
    virtual std::string LineText(int32_t index) const = 0;
    virtual bool HasEditTarget() const = 0;
    virtual void FetchRecord(int32_t index) = 0;   // edit target := record
    virtual void CommitRecord(int32_t index) = 0;  // record := edit target
    virtual void ResetEditTarget() = 0;            // the record's defaults
    virtual void BlankEditTarget() = 0;            // a default record
    virtual void InsertDefault(int32_t index) = 0; // at the end when index is past it
    virtual void EraseRecord(int32_t index) = 0;
    virtual void AppendDefault() = 0;
    virtual void ResetRecord(int32_t index) = 0;
    virtual void ResizeRecords(int32_t count) = 0;
    virtual void CopyToClipboard(const std::vector<int32_t>& indexes) = 0;
    virtual int32_t ClipboardCount() const = 0;
    virtual void InsertFromClipboard(int32_t clipIndex, int32_t index) = 0;
    virtual void LoadFromSource() = 0;
    virtual void StoreToSource() = 0;

private:
    bool IsRecordLine(int32_t line) const;
    bool AtMaximum() const;
    bool AtMinimum() const;
    int Refused();
    int Done();
    int DeleteSingle(int32_t line);
    int DeleteExtended(bool bOnlyCurrent);
    void ShowCurrentLine();
    bool AnyFlag() const;
    void RemoveInserted();

    iListBox* m_pBox = nullptr;
    sListSettings m_Settings;
};
