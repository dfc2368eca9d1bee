#pragma once
// The combo box binding apart from its window: a record field that holds a
// value, a drop-down list that shows item texts, and the conversion between
// an item's position and its value, by an offset or through a conversion
// table. The items and the table belong to the dialog.
//
// A value with no item leaves the combo without a selection, and a combo
// without a selection stores nothing: the field keeps its value until the
// user picks an item.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/ComboBox.h"
#include "framework/MessageBoxes.h"

template <class T>
struct cCtrlComboInit {
    uint16_t Id = 0;
    T* pValue = nullptr;
    const char* const* pItems = nullptr;                // texts ended by an empty text
    const std::vector<std::string>* pItemVector = nullptr;
    int32_t Offset = 0;                                 // value of the first item
    const std::vector<T>* pTable = nullptr;             // value of each position; null: none

    void Set(uint16_t id, T* pBound, const char* const* items, const std::vector<std::string>* itemVector,
             int32_t offset, const std::vector<T>* table)
    {
        Id = id;
        pValue = pBound;
        pItems = items;
        pItemVector = itemVector;
        Offset = offset;
        pTable = table;
    }
};

template <class T>
class cComboModel {
public:
    // Takes the block and fills the list from its items.
    void Attach(iComboBox* pBox, const cCtrlComboInit<T>& init)
    {
        m_pBox = pBox;
        m_pValue = init.pValue;
        m_Offset = init.Offset;
        m_pTable = init.pTable;
        if (init.pItems) {
            SetItems(init.pItems);
        } else if (init.pItemVector) {
            SetItemVector(init.pItemVector);
        }
    }

    // The value of the item at position; -1 (no selection) gives offset - 1.
    T PosToData(int32_t position) const
    {
        if (!m_pTable || position == -1) {
            return static_cast<T>(position + m_Offset);
        }
        if (position < 0 || static_cast<size_t>(position) >= m_pTable->size()) {
            DebugBoxF("コンボボックスのPosToDataに失敗！");
            return static_cast<T>(-1);
        }
        return (*m_pTable)[static_cast<size_t>(position)];
    }
    // The position of the item of value; -1 when no table entry has it.
    int32_t DataToPos(T value) const
    {
        if (!m_pTable) {
            return static_cast<int32_t>(value) - m_Offset;
        }
        for (size_t i = 0; i < m_pTable->size(); ++i) {
            if ((*m_pTable)[i] == value) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    // True when the selected item stands for a value (stored in value).
    bool SelectedValue(T& value) const
    {
        const int32_t position = m_pBox->GetCurSel();
        if (position < 0 || (m_pTable && static_cast<size_t>(position) >= m_pTable->size())) {
            return false;
        }
        value = PosToData(position);
        return true;
    }
    T GetData() const { return PosToData(m_pBox->GetCurSel()); }
    void SelectData(T value) { m_pBox->SetCurSel(DataToPos(value)); }

    void SetItems(const char* const* items)
    {
        m_pItems = items;
        m_pItemVector = nullptr;
        Refill();
    }
    void SetItemVector(const std::vector<std::string>* items)
    {
        m_pItemVector = items;
        m_pItems = nullptr;
        Refill();
    }
    void ReloadItems() { Refill(); }

    // Makes the first item stand for value; a bound value below it is
    // raised to it.
    void SetMin(T value)
    {
        if (m_pTable) {
            DebugBoxF("SetMin Err 変換テーブルポインタには未対応です");
            return;
        }
        m_Offset = static_cast<int32_t>(value);
        if (m_pValue && *m_pValue < value) {
            *m_pValue = value;
        }
        ReloadItems();
    }
    // Keeps the selection inside the items; a combo without a selection
    // is left without one.
    void Adjust()
    {
        if (m_pTable) {
            DebugBoxF("Adjust Err 変換テーブルポインタには未対応です");
            return;
        }
        if (m_pBox->GetCurSel() != -1) {
            KeepInItems(GetData());
        }
    }

    void DataToCtrl()
    {
        if (m_pValue) {
            SelectData(*m_pValue);
        }
    }
    // Only a selected item's value is stored.
    void CtrlToData()
    {
        T value{};
        if (m_pValue && SelectedValue(value)) {
            *m_pValue = value;
        }
    }

    T* Bound() const { return m_pValue; }
    int32_t Offset() const { return m_Offset; }
    const std::vector<T>* Table() const { return m_pTable; }

private:
    // The value selected before the refill is selected again; when the new
    // items end before it (or start after it), the nearest end is taken.
    void Refill()
    {
        const bool bSelected = m_pBox->GetCurSel() != -1;
        const T before = bSelected ? GetData() : T{};
        m_pBox->ResetContent();
        if (m_pItems) {
            for (const char* const* p = m_pItems; *p && **p; ++p) {
                m_pBox->AddString(*p);
            }
        } else if (m_pItemVector) {
            for (const std::string& text : *m_pItemVector) {
                m_pBox->AddString(text);
            }
        }
        if (!bSelected) {
            return;
        }
        SelectData(before);
        if (m_pTable) {
            DebugBoxF("Adjust Err 変換テーブルポインタには未対応です");
            return;
        }
        KeepInItems(before);
    }
    void KeepInItems(T value)
    {
        const T lowest = static_cast<T>(m_Offset);
        const T highest = static_cast<T>(m_Offset + m_pBox->GetCount() - 1);
        if (value < lowest) {
            SelectData(lowest);
        } else if (value > highest) {
            SelectData(highest);
        }
    }

    iComboBox* m_pBox = nullptr;
    T* m_pValue = nullptr;
    const char* const* m_pItems = nullptr;
    const std::vector<std::string>* m_pItemVector = nullptr;
    int32_t m_Offset = 0;
    const std::vector<T>* m_pTable = nullptr;
};
