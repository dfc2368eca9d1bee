#pragma once
// The character data sheet "キャラデータ": page 140 "1" (name,
// inheritance, operation, faction, ID, appearance, clones), page 200 "2"
// (look and states) and page 143 "3" (abilities, action condition, group,
// rewards).

#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/CondListPart.h"
#include "editor/entities/win32/EntitySheet.h"

// The pages of a character share the operation's rule.
class cCharaPage : public cEntityPage<cEdChara> {
public:
    using cEntityPage<cEdChara>::cEntityPage;

protected:
    void ApplyRules() override;
    // The rule's inputs as the page's controls show them.
    virtual sCharaRuleInput RuleInput();
    void DrawPreviews(const cEdChara& chara);
};

class cCharaBasicPage : public cCharaPage {
public:
    cCharaBasicPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet);

    void Draw() override;

    cCondListPart m_CondList;

protected:
    void AttachControls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    sCharaRuleInput RuleInput() override;
    void StoreLists() override { m_CondList.Store(m_Work.m_CondList); }
    void LoadLists() override { m_CondList.Load(m_Work.m_CondList); }
    std::vector<cListCtrlBase*> RightClickLists() override { return {&m_CondList.m_List.Ctrl}; }
    void OnBrowsed() override { m_CondList.SelectFirst(); }
    void OnDestroyPage() override;
};

class cCharaGraphicPage : public cCharaPage {
public:
    cCharaGraphicPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet);

    void RunHandlers() override;
    void Draw() override;

protected:
    void AttachControls() override { AttachAllControls(); }
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    sCharaRuleInput RuleInput() override;

private:
    std::vector<std::string> m_AnimeSets;
    std::vector<std::string> m_CharaEffects;
};

class cCharaAbilityPage : public cCharaPage {
public:
    cCharaAbilityPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet);

    void RunHandlers() override;
    void Draw() override;

protected:
    void AttachControls() override { AttachAllControls(); }
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    sCharaRuleInput RuleInput() override;

private:
    void OnActionArea();

    std::vector<std::string> m_Effects;
};

class cCharaDataSheet : public cEntitySheet<cEdChara> {
public:
    cCharaDataSheet(cWindow* pParent, const sEntityParts& parts);
    bool BuildPages();
};

// Opens the character data sheet on the character the editing state points
// at; a character without flows is given one first.
cCharaDataSheet* OpenCharaDataSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEntityParts& parts);
