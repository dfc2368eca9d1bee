/*
 * Keeps lines, selection, caret, anchor and top line in plain public members, so that a list model
 * can be driven without a window and its effect read back directly. The mode given at construction
 * decides which selection state counts: one current line, or a flag per line. The setters of the
 * other mode do nothing, and positions outside the lines leave caret, anchor and top line as they
 * were.
 */
#pragma once
// A list box of the tests' own with the answers of the platform's list box
// (single or extended selection), counting the beeps.

#include <string>
#include <vector>

#include "controls/ListBox.h"

class cFakeListBox : public iListBox {
public:
    explicit cFakeListBox(bool bExtended) : m_bExtended(bExtended) {}

    void ResetContent() override
    {
        m_Lines.clear();
        m_Selected.clear();
        m_CurSel = -1;
        m_Caret = m_Anchor = 0;
        m_Top = 0;
    }
    void AddString(const std::string& text) override
    {
        m_Lines.push_back(text);
        m_Selected.push_back(false);
    }
    int32_t GetCount() const override { return static_cast<int32_t>(m_Lines.size()); }
    // In extended mode the answer is the caret line, whether or not it is selected; on an empty
    // box that is 0, not -1.
    int32_t GetCurSel() const override { return m_bExtended ? m_Caret : m_CurSel; }
    void SetCurSel(int32_t line) override
    {
        if (!m_bExtended) {
            m_CurSel = IsLine(line) ? line : -1;
        }
    }
    bool GetSel(int32_t line) const override { return IsLine(line) && m_Selected[static_cast<size_t>(line)]; }
    void SetSel(bool bSelect, int32_t line) override
    {
        if (!m_bExtended) {
            return;
        }
        for (size_t i = 0; i < m_Selected.size(); ++i) {
            // Line -1 means all lines; any other number outside the box matches none and changes
            // nothing.
            if (line == -1 || static_cast<int32_t>(i) == line) {
                m_Selected[i] = bSelect;
            }
        }
    }
    int32_t GetCaretIndex() const override { return m_Caret; }
    void SetCaretIndex(int32_t line) override
    {
        if (IsLine(line)) {
            m_Caret = line;
        }
    }
    int32_t GetAnchorIndex() const override { return m_Anchor; }
    void SetAnchorIndex(int32_t line) override
    {
        if (IsLine(line)) {
            m_Anchor = line;
        }
    }
    int32_t GetTopIndex() const override { return m_Top; }
    void SetTopIndex(int32_t line) override
    {
        if (IsLine(line)) {
            m_Top = line;
        }
    }
    void SetRedraw(bool bOn) override { m_bRedraw = bOn; }
    void Beep() override { ++m_Beeps; }

    // What a user does: click a line (extended: only that line selected),
    // or Ctrl+click to add one.
    void Click(int32_t line)
    {
        // Works in both modes because the calls that do not apply are ignored: SetSel in a
        // single-selection box, SetCurSel in an extended one.
        SetSel(false, -1);
        SetSel(true, line);
        SetCurSel(line);
        SetCaretIndex(line);
        SetAnchorIndex(line);
    }
    void CtrlClick(int32_t line)
    {
        SetSel(!GetSel(line), line);
        SetCaretIndex(line);
        SetAnchorIndex(line);
    }
    // Reads the flags only, so a single-selection box gives an empty list even when it has a
    // current line.
    std::vector<int32_t> SelectedLines() const
    {
        std::vector<int32_t> lines;
        for (size_t i = 0; i < m_Selected.size(); ++i) {
            if (m_Selected[i]) {
                lines.push_back(static_cast<int32_t>(i));
            }
        }
        return lines;
    }

    bool m_bExtended;
    std::vector<std::string> m_Lines;
    // One flag per entry of m_Lines; AddString and ResetContent change both together, and GetSel
    // relies on the equal length.
    std::vector<bool> m_Selected;
    int32_t m_CurSel = -1;
    int32_t m_Caret = 0;
    int32_t m_Anchor = 0;
    int32_t m_Top = 0;
    bool m_bRedraw = true;
    int m_Beeps = 0;

private:
    bool IsLine(int32_t line) const { return line >= 0 && static_cast<size_t>(line) < m_Lines.size(); }
};
