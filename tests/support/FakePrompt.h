#pragma once
// A data prompt that records its questions and errors and answers as told.

#include <string>
#include <utility>
#include <vector>

#include "data/files/DataPrompt.h"

class cFakePrompt : public cDataPrompt {
public:
    bool AskYesNo(const std::string& text, const std::string& caption) override
    {
        m_Questions.emplace_back(text, caption);
        return m_bAnswer;
    }
    void ShowError(const std::string& text) override { m_Errors.push_back(text); }

    bool m_bAnswer = true;
    std::vector<std::pair<std::string, std::string>> m_Questions;
    std::vector<std::string> m_Errors;
};
