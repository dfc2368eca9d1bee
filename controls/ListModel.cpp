/*
 * Keeps a list box and a vector of records in step while the user selects, inserts, deletes,
 * pastes and clears. A box line plus the hidden leading records gives the record's index, and the
 * tests and limits here are built on that sum. The user's choice is read from the box into m_Cur,
 * m_Flags and m_Top. An operation then changes the records through the virtual calls, moves m_Cur,
 * refetches the edit target and usually ends in Done, which rebuilds the box from those members.
 * Attach must run first, because the box pointer is null until then and is used without a check.
 */
#include "controls/ListModel.h"

#include <algorithm>

#include "controls/CtrlDigits.h"

namespace {

const std::string kEndLineText(64, '-');

bool InRange(int32_t index, size_t count)
{
    return index >= 0 && static_cast<size_t>(index) < count;
}

}  // namespace

int32_t cListModel::Lines() const
{
    int32_t lines = RecordCount() - m_Settings.Offset + (m_Settings.bEndLine ? 1 : 0);
    return lines > 0 ? lines : 0;
}

bool cListModel::IsEndLine(int32_t line) const
{
    return m_Settings.bEndLine && line + m_Settings.Offset == RecordCount();
}

// A line that shows a record (not -1, not the end line, not past the lines).
bool cListModel::IsRecordLine(int32_t line) const
{
    return line >= 0 && line + m_Settings.Offset < RecordCount();
}

bool cListModel::AtMaximum() const
{
    // The limits count shown records, so the hidden ones are added: Offset 1 and MaxCount 10 make
    // the list full at 11 records.
    return RecordCount() >= m_Settings.Offset + m_Settings.MaxCount;
}

bool cListModel::AtMinimum() const
{
    return RecordCount() <= m_Settings.Offset + m_Settings.MinCount;
}

int cListModel::Refused()
{
    m_pBox->Beep();
    return 0;
}

int cListModel::Done()
{
    // The order matters: SyncSelection checks the selection against the box's line count, which is
    // right only once the lines are rebuilt.
    Refresh();
    SyncSelection();
    return 1;
}

bool cListModel::AnyFlag() const
{
    return std::any_of(m_Flags.begin(), m_Flags.end(), [](int32_t f) { return f != 0; });
}

void cListModel::Attach(iListBox* pBox, const sListSettings& settings)
{
    m_pBox = pBox;
    m_Settings = settings;
    // A list that may become empty and has no end line can have no line to select, so it has to
    // allow no selection.
    if (m_Settings.MinCount <= 0 && !m_Settings.bEndLine) {
        m_Settings.bNoSelection = true;
    }
    // Must come before the flags are sized, because Lines() counts the working records.
    LoadFromSource();
    // The rows may be another record's: no mark of the rows shown before
    // stays, not even as the selection to go back to.
    m_Flags.assign(m_Settings.bExtended ? static_cast<size_t>(Lines()) : 0, 0);
    m_PrevFlags.clear();
    m_Cur = m_PrevCur = m_Anchor = -1;
    m_Top = 0;
    if (RecordCount() > 0) {
        // The new lines are not built yet; Refresh below puts the m_Cur and m_Flags set here onto
        // them.
        SetCurIndex(0, true);
    }
    Refresh();
    SyncSelection();
}

void cListModel::DataToCtrl()
{
    LoadFromSource();
    if (HasEditTarget()) {
        // The box still holds the lines built before the load, so its current line may lie past
        // the records just loaded. No line and the end line give -1 and take the same fallback.
        int32_t index = GetCurIndex();
        if (!InRange(index, static_cast<size_t>(RecordCount()))) {
            // The last record's line, or the end line with an index offset.
            int32_t line = RecordCount() - 1;
            if (m_Settings.bExtended) {
                ResetSelection(line, true);
            } else {
                SetCurIndex(line, true);
            }
        }
        // Needed even when the line did not change, since the load may have put another record
        // behind it.
        FetchCurrent();
    }
    Refresh();
}

void cListModel::CtrlToData()
{
    StoreToSource();
}

void cListModel::Refresh()
{
    int32_t shown = ShownRecords();
    // One width for all numbers, taken from the shown count, which is also the highest number
    // given.
    int32_t width = m_Settings.bNumbered ? CountDigitsUnsigned(shown > 0 ? shown : 0) : 0;
    // Emptying the box loses its scroll position, selection and caret. They are put back below
    // from the members, so a caller must have these up to date before it calls Refresh.
    m_pBox->ResetContent();
    for (int32_t i = m_Settings.Offset; i < RecordCount(); ++i) {
        std::string text = LineText(i);
        if (m_Settings.bNumbered) {
            std::string number;
            // Numbers count shown records while LineText gets the working index: with Offset 2,
            // index 3 is numbered 2.
            FormatDigits(number, i - m_Settings.Offset + 1, width, true, false);
            text = number + " " + text;
        }
        m_pBox->AddString(text);
    }
    if (m_Settings.bEndLine) {
        m_pBox->AddString(kEndLineText);
    }
    m_pBox->SetTopIndex(m_Top);
    if (m_Settings.bExtended) {
        for (size_t i = 0; i < m_Flags.size(); ++i) {
            m_pBox->SetSel(m_Flags[i] != 0, static_cast<int32_t>(i));
        }
        m_pBox->SetCaretIndex(m_Cur);
        m_pBox->SetAnchorIndex(m_Anchor);
    } else {
        m_pBox->SetCurSel(m_Cur);
    }
}

void cListModel::SetCurIndex(int32_t line, bool bFetch)
{
    m_Cur = line;
    // Only -1 is turned into the first line here. A line past the end becomes -1 in the next step,
    // even in a list that should have a selection.
    if (line == -1 && !m_Settings.bNoSelection) {
        m_Cur = 0;
    }
    if (!InRange(m_Cur, static_cast<size_t>(Lines()))) {
        m_Cur = -1;
    }
    if (bFetch) {
        FetchCurrent();
    }
    if (m_Settings.bExtended) {
        if (!InRange(m_Cur, m_Flags.size())) {
            m_Cur = static_cast<int32_t>(m_Flags.size()) - 1;
        }
        // The current line is the only one selected: what the lines showed
        // before (another record's rows, often) keeps no mark, and every
        // command acts on the line the edit target shows.
        for (size_t i = 0; i < m_Flags.size(); ++i) {
            m_Flags[i] = static_cast<int32_t>(i) == m_Cur ? 1 : 0;
            m_pBox->SetSel(m_Flags[i] != 0, static_cast<int32_t>(i));
        }
        m_pBox->SetCaretIndex(m_Cur);
        m_Anchor = m_Cur;
        m_pBox->SetAnchorIndex(m_Cur);
    } else {
        m_pBox->SetCurSel(m_Cur);
    }
    ShowCurrentLine();
}

// The view keeps its top line unless the current line lies above it (the
// list box itself scrolls down to a line below it as the line is chosen).
void cListModel::ShowCurrentLine()
{
    // Read from the box because the user may have scrolled since; Refresh restores this value
    // after a rebuild.
    m_Top = m_pBox->GetTopIndex();
    if (m_Cur >= 0 && m_Cur < m_Top) {
        m_Top = m_Cur;
        m_pBox->SetTopIndex(m_Top);
    }
}

void cListModel::ResetSelection(int32_t line, bool bFetch)
{
    if (m_Settings.bExtended) {
        m_Cur = m_Anchor = -1;
        m_pBox->SetCaretIndex(-1);
        m_pBox->SetAnchorIndex(-1);
        for (size_t i = 0; i < m_Flags.size(); ++i) {
            m_Flags[i] = 0;
            m_pBox->SetSel(false, static_cast<int32_t>(i));
        }
    }
    SetCurIndex(line, bFetch);
}

int32_t cListModel::GetCurSel() const
{
    if (m_pBox->GetCount() <= 0) {
        return -1;
    }
    if (!m_Settings.bExtended) {
        return m_pBox->GetCurSel();
    }
    int32_t caret = m_pBox->GetCaretIndex();
    // The caret can stand on an unselected line, so it counts only when marked. The mark comes
    // from m_Flags, so after a user's click it is current only once ReadSelection has run.
    return InRange(caret, m_Flags.size()) && m_Flags[static_cast<size_t>(caret)] ? caret : -1;
}

int32_t cListModel::GetCurIndex() const
{
    int32_t line = GetCurSel();
    return line == -1 || IsEndLine(line) ? -1 : line + m_Settings.Offset;
}

void cListModel::FetchCurrent()
{
    // On the end line or without a current line the edit target keeps what it held.
    if (HasEditTarget() && IsRecordLine(m_Cur)) {
        FetchRecord(m_Cur + m_Settings.Offset);
    }
}

int cListModel::CommitCurrent()
{
    // Goes by m_Cur, not by what the box reports now. Without an edit target the lines are still
    // rebuilt and the result is 1.
    if (!IsRecordLine(m_Cur)) {
        return 0;
    }
    if (HasEditTarget()) {
        CommitRecord(m_Cur + m_Settings.Offset);
    }
    return Done();
}

// Takes over what the user did in the box. The marks in m_PrevFlags and the line in m_PrevCur are
// not replaced here, so a later SyncSelection can still go back to the selection before. Returns 1
// only when the current line shows a record.
int cListModel::ReadSelection()
{
    m_Top = m_pBox->GetTopIndex();
    if (m_Settings.bExtended) {
        int32_t count = std::max(0, m_pBox->GetCount());
        m_Flags.resize(static_cast<size_t>(count), 0);
        m_PrevFlags.resize(static_cast<size_t>(count), 0);
        for (int32_t i = 0; i < count; ++i) {
            m_Flags[static_cast<size_t>(i)] = m_pBox->GetSel(i) ? 1 : 0;
        }
        m_Cur = m_pBox->GetCaretIndex();
        m_Anchor = m_pBox->GetAnchorIndex();
        // The edit target should show a selected record, so an unmarked caret moves to the first
        // marked line: with flags 0, 1, 1 and the caret on 0, m_Cur becomes 1.
        if (HasEditTarget() && InRange(m_Cur, m_Flags.size()) && !m_Flags[static_cast<size_t>(m_Cur)]) {
            auto first = std::find(m_Flags.begin(), m_Flags.end(), 1);
            if (first != m_Flags.end()) {
                m_Cur = static_cast<int32_t>(first - m_Flags.begin());
                m_pBox->SetCaretIndex(m_Cur);
                m_pBox->SetAnchorIndex(m_Cur);
            }
        }
    } else {
        m_Cur = GetCurSel();
    }
    if (!IsRecordLine(m_Cur)) {
        if (HasEditTarget()) {
            // Without this the edit target would go on showing the record selected before.
            BlankEditTarget();
            Refresh();
        }
        return 0;
    }
    if (HasEditTarget()) {
        FetchRecord(m_Cur + m_Settings.Offset);
    }
    Refresh();
    return 1;
}

// Gives a list that needs a selection one if it has none, writes the selection to the box and
// remembers it as the one to go back to. It compares with the box's line count, so the lines must
// already be rebuilt.
void cListModel::SyncSelection()
{
    if (m_Settings.bExtended) {
        if (!m_Settings.bNoSelection) {
            size_t lines = static_cast<size_t>(std::max(0, m_pBox->GetCount()));
            if (m_Flags.size() > lines) {
                m_Flags.resize(lines);
                m_PrevFlags.resize(std::min(m_PrevFlags.size(), lines));
                if (!AnyFlag() && !m_Flags.empty()) {
                    m_Flags[0] = 1;
                    m_Cur = 0;
                }
            }
            if (!AnyFlag()) {
                if (m_Flags.size() == m_PrevFlags.size()) {
                    m_Flags = m_PrevFlags;
                    m_Cur = m_PrevCur;
                    if (!AnyFlag() && !m_Flags.empty()) {
                        m_Flags[0] = 1;
                    }
                } else {
                    if (m_Flags.empty()) {
                        m_Flags.push_back(0);
                    }
                    m_Flags[0] = 1;
                    m_Cur = 0;
                }
                m_Anchor = m_Cur;
            }
        }
        for (size_t i = 0; i < m_Flags.size(); ++i) {
            m_pBox->SetSel(m_Flags[i] != 0, static_cast<int32_t>(i));
        }
        m_pBox->SetAnchorIndex(m_Anchor);
        m_pBox->SetCaretIndex(m_Cur);
        m_pBox->SetTopIndex(m_Top);
        m_PrevFlags = m_Flags;
    } else {
        if (!m_Settings.bNoSelection) {
            if (m_Cur == -1) {
                // Falls back to the line of the last sync, or to the first line when there was
                // none.
                m_Cur = m_PrevCur != -1 ? m_PrevCur : 0;
            }
            if (m_Cur >= m_pBox->GetCount()) {
                m_Cur = 0;
            }
        }
        m_pBox->SetCurSel(m_Cur);
        m_pBox->SetTopIndex(m_Top);
    }
    m_PrevCur = m_Cur;
    m_pBox->SetRedraw(true);
}

void cListModel::OnKillFocus()
{
    if (!m_Settings.bExtended) {
        // Shows the line the model holds as current, should the box stand on another. An extended
        // selection is left alone.
        m_pBox->SetCurSel(m_Cur);
    }
}

int cListModel::Insert()
{
    m_Cur = std::max(GetCurSel(), 0);
    if (AtMaximum()) {
        return Refused();
    }
    int32_t index = std::min(m_Settings.Offset + m_Cur, RecordCount());
    InsertDefault(index);
    if (HasEditTarget()) {
        FetchRecord(index);
    }
    if (m_Settings.bExtended) {
        // The flags grow at the end, so marks keep their line numbers, not their records: a mark
        // on the insertion line now marks the new record. Both vectors grow to stay equal in size
        // for SyncSelection.
        m_Flags.push_back(0);
        m_PrevFlags.push_back(0);
    }
    return Done();
}

int cListModel::Delete(int32_t line, bool bOnlyCurrent)
{
    // With extended selection the marks decide and line is ignored; with single selection
    // bOnlyCurrent is ignored.
    return m_Settings.bExtended ? DeleteExtended(bOnlyCurrent) : DeleteSingle(line);
}

int cListModel::DeleteSingle(int32_t line)
{
    m_Cur = line == -1 ? GetCurSel() : line;
    if (!IsRecordLine(m_Cur)) {
        return Done();  // no line, the end line: nothing to delete
    }
    if (AtMinimum()) {
        return Refused();
    }
    const int32_t offset = m_Settings.Offset;
    EraseRecord(offset + m_Cur);
    if (offset + m_Cur >= RecordCount()) {
        // The last record went: the line above becomes current.
        --m_Cur;
        m_pBox->SetCurSel(m_Cur);
        // If the only shown record went, m_Cur has just dropped from 0 to -1 and no record is left
        // to fetch, so the edit target takes the defaults.
        if (HasEditTarget()) {
            if (RecordCount() > offset) {
                FetchRecord(offset + m_Cur);
            } else {
                ResetEditTarget();
                m_Cur = -1;
            }
        }
    } else if (HasEditTarget()) {
        FetchRecord(offset + m_Cur);  // the record that moved up
    }
    return Done();
}

int cListModel::DeleteExtended(bool bOnlyCurrent)
{
    if (AtMinimum()) {
        return Refused();
    }
    const int32_t offset = m_Settings.Offset;
    int32_t deleted = 0;
    for (size_t i = 0; i < m_Flags.size();) {
        // The minimum is tested before each deletion, so as many go as are allowed: with three
        // marked records, Offset 0 and MinCount 1, two are deleted and the third stays.
        if (AtMinimum() || (bOnlyCurrent && deleted > 0)) {
            break;
        }
        int32_t line = static_cast<int32_t>(i);
        if ((bOnlyCurrent && line != m_Cur) || !IsRecordLine(line) || !m_Flags[i]) {
            ++i;
            continue;
        }
        // Keeps m_Cur on its record while lines above it go. With flags 0, 1, 1, 0 and m_Cur 2,
        // the first deletion makes m_Cur 1; the second removes that line itself, and m_Cur 1 then
        // names the record that followed.
        if (line < m_Cur) {
            --m_Cur;
        }
        EraseRecord(offset + line);
        m_Flags.erase(m_Flags.begin() + static_cast<std::ptrdiff_t>(i));
        ++deleted;  // the next line has moved up to i
    }
    if (deleted == 0) {
        // Reached when no marked line shows a record. DeleteSingle differs: it gives 1 when there
        // is nothing to delete.
        return Refused();
    }
    if (!m_Settings.bEndLine && m_Cur >= Lines()) {
        m_Cur = Lines() - 1;  // no end line to stand on: the last line
    }
    for (size_t i = 0; i < m_Flags.size(); ++i) {
        m_Flags[i] = static_cast<int32_t>(i) == m_Cur ? 1 : 0;
    }
    if (IsRecordLine(m_Cur)) {
        if (HasEditTarget()) {
            FetchRecord(offset + m_Cur);
        }
    } else {
        if (HasEditTarget()) {
            ResetEditTarget();
        }
        if (RecordCount() <= offset) {
            m_Cur = -1;
        }
    }
    return Done();
}

int cListModel::Cut()
{
    if (!Copy()) {
        return 0;
    }
    // The deletion may stop at the minimum or be refused, so the clipboard can hold more records
    // than were removed.
    return Delete(-1, false);
}

int cListModel::Copy()
{
    std::vector<int32_t> indexes;
    if (!m_Settings.bExtended) {
        m_Cur = GetCurSel();
        if (!IsRecordLine(m_Cur)) {
            return Refused();
        }
        indexes.push_back(m_Settings.Offset + m_Cur);
    } else {
        for (size_t i = 0; i < m_Flags.size(); ++i) {
            // The end line can be marked too but has no record. Going upwards keeps the list's
            // order for the paste.
            if (m_Flags[i] && IsRecordLine(static_cast<int32_t>(i))) {
                indexes.push_back(m_Settings.Offset + static_cast<int32_t>(i));
            }
        }
    }
    CopyToClipboard(indexes);
    return 1;
}

int cListModel::Paste()
{
    m_Cur = GetCurSel();
    if (m_Cur == -1) {
        return Refused();
    }
    // The whole clipboard or nothing: a paste never passes the maximum.
    const int32_t count = ClipboardCount();
    if (AtMaximum() || RecordCount() + count > m_Settings.Offset + m_Settings.MaxCount) {
        return Refused();
    }
    const int32_t at = std::min(m_Settings.Offset + m_Cur, RecordCount());
    for (int32_t j = 0; j < count; ++j) {
        // The index rises with j, so the clipboard's order is kept: pasting 3 records at 2 puts
        // them at 2, 3 and 4. m_Cur does not move and names the first of them.
        InsertFromClipboard(j, at + j);
    }
    if (HasEditTarget() && IsRecordLine(m_Cur)) {
        FetchRecord(m_Settings.Offset + m_Cur);
    }
    return Done();
}

int cListModel::Append()
{
    if (AtMaximum()) {
        return Refused();
    }
    const int32_t newLine = ShownRecords();
    AppendDefault();
    if (m_Settings.bExtended && HasEditTarget()) {
        // The flags must grow first, or SetCurIndex would find no flag for the new line and fall
        // back to the last one.
        m_Flags.resize(static_cast<size_t>(Lines()), 0);
        SetCurIndex(newLine, true);
    } else {
        m_Cur = newLine;
        FetchCurrent();
    }
    return Done();
}

int cListModel::ClearData()
{
    const int32_t offset = m_Settings.Offset;
    if (!m_Settings.bExtended) {
        m_Cur = GetCurSel();
        if (IsRecordLine(m_Cur)) {
            ResetRecord(offset + m_Cur);
            if (HasEditTarget()) {
                // The edit target mirrors the current record, so it has to take the defaults as
                // well.
                FetchRecord(offset + m_Cur);
            }
        }
    } else {
        for (size_t i = 0; i < m_Flags.size(); ++i) {
            if (m_Flags[i] && IsRecordLine(static_cast<int32_t>(i))) {
                ResetRecord(offset + static_cast<int32_t>(i));
            }
        }
        if (HasEditTarget() && IsRecordLine(m_Cur)) {
            FetchRecord(offset + m_Cur);
        }
    }
    return Done();
}

int cListModel::SetCount(int32_t count)
{
    if (count < m_Settings.MinCount || count > m_Settings.MaxCount) {
        return Refused();
    }
    const int32_t offset = m_Settings.Offset;
    // count is in shown records, so the hidden ones are added: Offset 2 and a count of 5 give a
    // vector of 7.
    ResizeRecords(offset + count);
    if (m_Cur < 0 || offset + m_Cur >= RecordCount()) {
        m_Cur = 0;
        m_pBox->SetCurSel(0);
        if (HasEditTarget()) {
            if (RecordCount() > offset) {
                FetchRecord(offset);
            } else {
                ResetEditTarget();
                m_Cur = -1;
            }
        }
    } else if (HasEditTarget()) {
        FetchRecord(offset + m_Cur);
    }
    return Done();
}

bool cListModel::HasLine(int32_t line) const
{
    return line >= 0 && line < m_pBox->GetCount();
}

int cListModel::SelectLine(int32_t line)
{
    m_Top = m_pBox->GetTopIndex();
    if (!HasLine(line)) {
        return 0;
    }
    const int32_t count = m_pBox->GetCount();
    if (m_Settings.bExtended) {
        m_pBox->SetAnchorIndex(line);
        m_pBox->SetCaretIndex(line);
        m_Anchor = line;
        // The flags may be fewer than the box's lines, so they are sized before line is used as an
        // index.
        m_Flags.resize(static_cast<size_t>(count), 0);
        m_PrevFlags.resize(static_cast<size_t>(count), 0);
        if (m_Flags[static_cast<size_t>(line)]) {
            m_pBox->SetSel(true, line);
        } else {
            for (size_t i = 0; i < m_Flags.size(); ++i) {
                m_Flags[i] = static_cast<int32_t>(i) == line ? 1 : 0;
                m_pBox->SetSel(m_Flags[i] != 0, static_cast<int32_t>(i));
            }
        }
    } else {
        m_pBox->SetCurSel(line);
    }
    m_Cur = line;
    FetchCurrent();
    return 1;
}

void cListModel::SelectNext(bool bFetch)
{
    // After the last line SetCurIndex decides: extended selection stays on the last line, single
    // selection is left with none.
    SetCurIndex(m_Cur + 1, bFetch);
}

int cListModel::EditWith(const DialogRun& open)
{
    if (GetCurIndex() == -1) {
        return 0;
    }
    const int result = open();
    // A cancelled dialog leaves the lines as they stand.
    if (result) {
        Refresh();
        SyncSelection();
    }
    return result;
}

int cListModel::InsertWith(const DialogRun& open)
{
    if (!Insert()) {
        return 1;
    }
    if (!EditWith(open)) {
        RemoveInserted();
        return 0;
    }
    SelectNext(true);
    return 1;
}

int cListModel::InsertWithOwner(const DialogRun& open, bool bNeedsLine)
{
    if ((bNeedsLine && GetCurSel() == -1) || !Insert()) {
        return 0;
    }
    const int result = EditWith(open);
    if (result) {
        SelectNext(true);
    } else {
        RemoveInserted();
    }
    return result;
}

// Taking back an insertion is no deletion: a list that was below its
// minimum before (an effect without frames) is as it was again.
void cListModel::RemoveInserted()
{
    const int32_t minimum = m_Settings.MinCount;
    // With MinCount 3 and one record, the insertion makes two, and AtMinimum would refuse to
    // remove it again. Zero lets the deletion pass, and the real minimum is put back right after.
    m_Settings.MinCount = 0;
    Delete(m_Cur, true);
    m_Settings.MinCount = minimum;
}
