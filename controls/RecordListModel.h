#pragma once
// The record list for one record type: the set-up block a dialog fills, and
// the working copy, edit target, clipboard and blank record behind the
// list's rules (ListModel.h). Every record is reached through the checked
// vector access.
//
// What the list needs of a record type: the default constructor (a new
// line's record), assignment (every copy between source, working copy,
// edit target and clipboard) and Reset (back to the defaults; a type
// without Reset gets a default record instead).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/ListModel.h"
#include "framework/CheckedVector.h"

template <class T>
struct cCtrlListInit {
    // Fills the text of one line from a record (its index in the working
    // vector); it may carry what the text is made with (the names it shows).
    using ItemText = std::function<void(std::string& text, int32_t index, const T& record)>;

    uint16_t Id = 0;
    cCheckedVector<T>* pSource = nullptr;   // null: the list edits pWorking in place
    cCheckedVector<T>* pWorking = nullptr;
    T* pEditTarget = nullptr;               // mirrors the current record; may be null
    ItemText pItemText = nullptr;
    sListSettings Settings;

    // The whole block: the list's vectors and line text, and its settings
    // by name.
    void Set(uint16_t id, cCheckedVector<T>* pSourceVector, cCheckedVector<T>* pWorkingVector, T* pTarget,
             const ItemText& itemText, const sListSettings& settings)
    {
        Id = id;
        pSource = pSourceVector;
        pWorking = pWorkingVector;
        pEditTarget = pTarget;
        pItemText = itemText;
        Settings = settings;
    }
};

template <class T>
void ResetToDefaults(T& record)
{
    if constexpr (requires { record.Reset(); }) {
        record.Reset();
    } else {
        record = T();
    }
}

template <class T>
class cRecordListModel : public cListModel {
public:
    void Attach(iListBox* pBox, const cCtrlListInit<T>& init)
    {
        m_pSource = init.pSource;
        m_pWorking = init.pWorking;
        m_pEditTarget = init.pEditTarget;
        m_pItemText = init.pItemText;
        cListModel::Attach(pBox, init.Settings);
    }

    cCheckedVector<T>* Working() const { return m_pWorking; }
    cCheckedVector<T>* Source() const { return m_pSource; }
    T* EditTarget() const { return m_pEditTarget; }
    const cCheckedVector<T>& Clipboard() const { return m_Clipboard; }
    // Records handed over from elsewhere (another list, an editor-wide
    // clipboard) become what the next paste inserts.
    void SetClipboard(const cCheckedVector<T>& records) { m_Clipboard = records; }
    // The working vector's record of the current line; null for none and
    // for the end line.
    T* CurrentRecord()
    {
        const int32_t index = GetCurIndex();
        return m_pWorking && m_pWorking->IsValidIndex(index) ? &m_pWorking->At(index) : nullptr;
    }

protected:
    int32_t RecordCount() const override { return m_pWorking ? static_cast<int32_t>(m_pWorking->size()) : 0; }
    std::string LineText(int32_t index) const override
    {
        std::string text;
        if (m_pItemText && m_pWorking) {
            m_pItemText(text, index, m_pWorking->At(index));
        }
        return text;
    }
    bool HasEditTarget() const override { return m_pEditTarget != nullptr; }
    void FetchRecord(int32_t index) override
    {
        if (m_pEditTarget && m_pWorking) {
            *m_pEditTarget = m_pWorking->At(index);
        }
    }
    void CommitRecord(int32_t index) override
    {
        if (m_pEditTarget && m_pWorking) {
            m_pWorking->At(index) = *m_pEditTarget;
        }
    }
    void ResetEditTarget() override
    {
        if (m_pEditTarget) {
            ResetToDefaults(*m_pEditTarget);
        }
    }
    void BlankEditTarget() override
    {
        if (m_pEditTarget) {
            *m_pEditTarget = m_Blank;
        }
    }
    void InsertDefault(int32_t index) override { InsertCopy(T(), index); }
    void EraseRecord(int32_t index) override
    {
        if (m_pWorking && m_pWorking->IsValidIndex(index)) {
            m_pWorking->erase(m_pWorking->begin() + index);
        }
    }
    void AppendDefault() override
    {
        if (m_pWorking) {
            m_pWorking->push_back(T());
        }
    }
    void ResetRecord(int32_t index) override
    {
        if (m_pWorking) {
            ResetToDefaults(m_pWorking->At(index));
        }
    }
    void ResizeRecords(int32_t count) override
    {
        if (m_pWorking) {
            m_pWorking->resize(static_cast<size_t>(count > 0 ? count : 0));
        }
    }
    void CopyToClipboard(const std::vector<int32_t>& indexes) override
    {
        m_Clipboard.clear();
        for (int32_t index : indexes) {
            m_Clipboard.push_back(m_pWorking->At(index));
        }
    }
    int32_t ClipboardCount() const override { return static_cast<int32_t>(m_Clipboard.size()); }
    void InsertFromClipboard(int32_t clipIndex, int32_t index) override { InsertCopy(m_Clipboard.At(clipIndex), index); }
    void LoadFromSource() override
    {
        if (m_pSource && m_pWorking && m_pSource != m_pWorking) {
            *m_pWorking = *m_pSource;
        }
    }
    void StoreToSource() override
    {
        if (m_pSource && m_pWorking && m_pSource != m_pWorking) {
            *m_pSource = *m_pWorking;
        }
    }

private:
    // Before index, or at the end when index is past it.
    void InsertCopy(const T& record, int32_t index)
    {
        if (!m_pWorking) {
            return;
        }
        if (index < 0 || static_cast<size_t>(index) >= m_pWorking->size()) {
            m_pWorking->push_back(record);
        } else {
            m_pWorking->insert(m_pWorking->begin() + index, record);
        }
    }

    cCheckedVector<T>* m_pSource = nullptr;
    cCheckedVector<T>* m_pWorking = nullptr;
    T* m_pEditTarget = nullptr;
    typename cCtrlListInit<T>::ItemText m_pItemText;
    cCheckedVector<T> m_Clipboard;
    T m_Blank{};
};
