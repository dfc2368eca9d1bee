#pragma once
// A stage editor host that answers from a script and writes down what the
// user was shown; and a stage document of its own for the tests.

#include <deque>
#include <string>
#include <vector>

#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/stage/Stage.h"
#include "editor/stage/StageDocument.h"
#include "framework/MessageBoxes.h"
#include "support/OwnedStageDocument.h"

class cFakeStageHost : public iStageFileHost {
public:
    int Ask(const std::string& text, const std::string&, uint32_t) override
    {
        m_Asked.push_back(text);
        if (m_Answers.empty()) {
            return kIdCancel;
        }
        const int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    void Tell(const std::string& text, const std::string&) override { m_Told.push_back(text); }
    void ShowError(const std::string& text) override { m_Errors.push_back(text); }

    bool ChooseStageToOpen(std::string& path) override { return Choose(path, "open"); }
    bool ChooseStageToSave(std::string& path) override
    {
        m_Suggested.push_back(path);
        return Choose(path, "save");
    }
    bool ChoosePaletteToOpen(std::string& path) override { return Choose(path, "open palette"); }
    bool ChoosePaletteToSave(std::string& path) override { return Choose(path, "save palette"); }

    void BeginWait(const std::string&, const std::string&) override { ++m_Waits; }
    void EndWait() override { --m_Waits; }

    eLoadResult LoadStage(cStage& stage, const std::string& path) override
    {
        m_Loaded.push_back(path);
        return m_bLoads ? stage.Load(path) : eLoadResult::Damaged;
    }
    uint64_t FreeMemory() override { return m_FreeMemory; }

    std::deque<int> m_Answers;         // kIdYes, kIdNo, kIdCancel in turn; then cancel
    std::deque<std::string> m_Chosen;  // the files the choosers give; none: cancelled
    bool m_bLoads = true;
    uint64_t m_FreeMemory = uint64_t(1) << 40;

    std::vector<std::string> m_Asked;
    std::vector<std::string> m_Told;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Choosers;  // which chooser opened, in order
    std::vector<std::string> m_Suggested;
    std::vector<std::string> m_Loaded;
    int m_Waits = 0;

private:
    bool Choose(std::string& path, const char* which)
    {
        m_Choosers.push_back(which);
        if (m_Chosen.empty()) {
            return false;
        }
        path = m_Chosen.front();
        m_Chosen.pop_front();
        return true;
    }
};

// A stage document of a test: a small stage, its edit state, a common
// palette and options.
struct sTestDocument : sOwnedStageDocument {
    sTestDocument()
    {
        Stage.SetDefaults();
        Stage.SetSize(4, 3, 0, 0);
    }
};

// Puts a block, a character or an item with that graphic number into a
// cell (a character there is a computer character unless bPlayer).
inline void PutBlock(cStage& stage, int32_t x, int32_t y, int16_t graphic)
{
    stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo = graphic;
}

inline void PutChara(cStage& stage, int32_t x, int32_t y, int16_t graphic, bool bPlayer = false)
{
    cEdChara& chara = stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(x, y))];
    chara.m_GraphicNo = graphic;
    chara.m_Control = bPlayer ? 0 : 1;
}

inline void PutItem(cStage& stage, int32_t x, int32_t y, int16_t graphic)
{
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo = graphic;
}

inline int16_t BlockAt(const cStage& stage, int32_t x, int32_t y)
{
    return stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo;
}

inline int16_t CharaAt(const cStage& stage, int32_t x, int32_t y)
{
    return stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo;
}

inline int16_t ItemAt(const cStage& stage, int32_t x, int32_t y)
{
    return stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo;
}
