#pragma once
// The animation pages of the database window (基本アニメセット, アニメ) with
// their moving previews, and the pattern dialog "アニメパターン" that edits
// the frames of one animation.

#include "editor/database/DbAnimeRules.h"
#include "editor/database/win32/DbPage.h"

// What the pattern dialog needs of the page that opens it.
class iPatternHost {
public:
    // The animation whose frames are edited.
    virtual cDbAnime* PatternAnime() = 0;

protected:
    ~iPatternHost() = default;
};

class cAnimeSetPage : public cDbTablePage<cDbAnimeSet>, public iPatternHost {
public:
    cAnimeSetPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);

    void DrawPage(int32_t step) override;
    cDbAnime* PatternAnime() override { return m_pPatternAnime; }
    // The row of the animation list (-1 none) and the flying offset shown.
    int32_t SelectedPattern();
    int32_t ShownFlyingOffset();
    const cCtrlEntry<cCtrlList<cDbAnime>>& PatternsEntry() const { return m_Patterns; }

protected:
    void AttachOwnLists() override;
    void UpdateCtrls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    void TargetToPage() override;
    void PageToTarget() override;
    void AfterCommand() override;
    void AfterMessage() override { DrawPage(0); }
    std::vector<cListCtrlBase*> RightClickLists() override { return {&List()}; }
    void OnDestroyPage() override;

private:
    void EditPattern();

    sSampleGraphic m_Sample;
    cCtrlEntry<cCtrlList<cDbAnime>> m_Patterns;
    cDbAnime* m_pPatternAnime = nullptr;
    cDialog* m_pPatternDialog = nullptr;
};

class cAnimePage : public cDbTablePage<cDbAnime>, public iPatternHost {
public:
    cAnimePage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);

    void DrawPage(int32_t step) override;
    cDbAnime* PatternAnime() override { return &Target(); }

protected:
    void UpdateCtrls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    void AfterCommand() override;
    std::vector<cListCtrlBase*> RightClickLists() override { return {&List()}; }
};

class cAnimePatternDialog : public cPanelDialog {
public:
    // As the record lists construct their child dialogs.
    cAnimePatternDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    cRecordListModel<cDbAnimeFrame>& Frames() { return m_List.Ctrl.List(); }

    cDbAnime* m_pAnime = nullptr;
    const cEditorImages* m_pImages = nullptr;  // those of the database window
    cAnimeSetPage* m_pSetPage = nullptr;
    bool m_bFromSetPage = false;
    int32_t m_SetRow = -1;
    cCheckedVector<cDbAnimeFrame> m_Working;
    cDbAnimeFrame m_Frame;
    cCtrlEntry<cCtrlList<cDbAnimeFrame>> m_List;
};
