#pragma once
// The block data window "ブロックデータ": one page (dialog 137) editing a
// cEdBlock: name, inheritance, appearance conditions, look, hit behaviour,
// action, reward item and summon protection.

#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/CondListPart.h"
#include "editor/entities/win32/EntitySheet.h"

class cBlockPage : public cEntityPage<cEdBlock> {
public:
    cBlockPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdBlock>* pSheet);

    void RunHandlers() override;
    void Draw() override;

    cCondListPart m_CondList;
    int32_t m_PrevAction = -1;  // -1: the first choice keeps the stored X

protected:
    void AttachControls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    void StoreLists() override { m_CondList.Store(m_Work.m_CondList); }
    void LoadLists() override { m_CondList.Load(m_Work.m_CondList); }
    std::vector<cListCtrlBase*> RightClickLists() override { return {&m_CondList.m_List.Ctrl}; }
    void OnBrowsed() override;
    void OnDestroyPage() override;

private:
    void OnAction();
    void OnRewardPalette();

    std::vector<std::string> m_RewardTexts;
    std::vector<std::string> m_ItemNames;
};

class cBlockDataWnd : public cEntitySheet<cEdBlock> {
public:
    cBlockDataWnd(cWindow* pParent, const sEntityParts& parts);
    bool BuildPages();
};

// Opens the block data window on the block the editing state points at
// (BeginPaletteEdit, BeginCellEdit or BeginDefaultEdit first), in the
// opener's holder slot. Null when it could not be built.
cBlockDataWnd* OpenBlockDataWnd(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEntityParts& parts);
