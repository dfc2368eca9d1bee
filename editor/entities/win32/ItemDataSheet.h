#pragma once
// The item data sheet "アイテムデータ": page 202 "1" (name, inheritance,
// appearance, position offset and look) and page 203 "2" (enlargement,
// how the item is taken, the take sound and the effect commands).

#include <functional>

#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/CondListPart.h"
#include "editor/entities/win32/EntitySheet.h"

class cItemBasicPage : public cEntityPage<cEdItem> {
public:
    cItemBasicPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdItem>* pSheet);

    void RunHandlers() override;
    void Draw() override;

    cCondListPart m_CondList;

protected:
    void AttachControls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    void StoreLists() override { m_CondList.Store(m_Work.m_CondList); }
    void LoadLists() override { m_CondList.Load(m_Work.m_CondList); }
    std::vector<cListCtrlBase*> RightClickLists() override { return {&m_CondList.m_List.Ctrl}; }
    void OnBrowsed() override { m_CondList.SelectFirst(); }
    void OnDestroyPage() override;
};

class cItemEffectPage : public cEntityPage<cEdItem> {
public:

    cItemEffectPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdItem>* pSheet);

    void Draw() override;

    cCtrlEntry<cCtrlList<cEdCommand>> m_Commands;
    cCheckedVector<cEdCommand> m_CommandRows;
    int32_t m_SoundsPlayed = 0;

protected:
    void AttachControls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    void StoreLists() override;
    void LoadLists() override;
    void OnBrowsed() override;
    std::vector<cListCtrlBase*> RightClickLists() override { return {&m_Commands.Ctrl}; }
    void OnDestroyPage() override;

private:
    std::vector<std::string> m_SoundNames;
    sSoundPreview m_Preview;
};

class cItemDataSheet : public cEntitySheet<cEdItem> {
public:
    cItemDataSheet(cWindow* pParent, const sEntityParts& parts);
    bool BuildPages();
};

// Opens the item data sheet on the item the editing state points at.
cItemDataSheet* OpenItemDataSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEntityParts& parts);
