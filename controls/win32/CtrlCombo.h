#pragma once
// The combo box (kind 7): a drop-down list of a dialog bound to a record
// field through the portable binding (controls/ComboModel.h). This side
// sends the binding's combo-box messages to the real drop-down list.

#include "controls/ComboModel.h"
#include "framework/DialogRules.h"
#include "framework/win32/Ctrl.h"

class cComboBoxView : public iComboBox {
public:
    HWND m_hWnd = nullptr;

    void ResetContent() override;
    void AddString(const std::string& text) override;
    int32_t GetCount() const override;
    int32_t GetCurSel() const override;
    void SetCurSel(int32_t position) override;
};

template <class T>
class cCtrlCombo : public cCtrl {
public:
    using Init = cCtrlComboInit<T>;

    cCtrlCombo() : cCtrl(kCtrlCombo) {}

    void Attach(cWindow* pParent, const Init& init)
    {
        cCtrl::Attach(pParent, init.Id);
        m_Box.m_hWnd = m_hWnd;
        m_Model.Attach(&m_Box, init);
    }

    T PosToData(int32_t position) const { return m_Model.PosToData(position); }
    int32_t DataToPos(T value) const { return m_Model.DataToPos(value); }
    T GetData() const { return m_Model.GetData(); }
    void SelectData(T value) { m_Model.SelectData(value); }
    void SetItems(const char* const* items) { m_Model.SetItems(items); }
    void SetItemVector(const std::vector<std::string>* items) { m_Model.SetItemVector(items); }
    void ReloadItems() { m_Model.ReloadItems(); }
    void SetMin(T value) { m_Model.SetMin(value); }
    void Adjust() { m_Model.Adjust(); }

    void DataToCtrl() override { m_Model.DataToCtrl(); }
    void CtrlToData() override { m_Model.CtrlToData(); }

    cComboModel<T>& Model() { return m_Model; }

private:
    cComboBoxView m_Box;
    cComboModel<T> m_Model;
};
