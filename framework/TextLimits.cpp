/*
 * Holds a text edit to its limits by working on a copy of what the edit contains. ApplyTextLimits
 * first cuts the copy to the total, then turns back a Backspace that would join onto a full line,
 * then breaks long lines, and only then counts lines, since breaking can add one. A refused change
 * falls back on the previous text. The selection travels with the text through these steps and is
 * corrected last, so it fits the final text.
 */
#include "framework/TextLimits.h"

#include <algorithm>
#include <cstdint>

#include "framework/Cp932Text.h"

size_t TextReadLimit(const sTextLimits& limits)
{
    // Computed in 64 bits so that doubling can't overflow. A limit of 4096 gives 4095 bytes, or
    // 8191 when a pair counts as one; a limit of 0 gives 0 bytes, not freedom from the limit.
    int64_t total = limits.bDoubleAsOne ? 2 * int64_t{limits.TotalLimit} - 1 : int64_t{limits.TotalLimit} - 1;
    return total < 0 ? 0 : static_cast<size_t>(total);
}

int32_t LimitLength(const sTextLimits& limits, const std::string& text)
{
    return limits.bDoubleAsOne ? CountMbChars(text) : static_cast<int32_t>(text.size());
}

int32_t LineCount(const std::string& text)
{
    // An empty text is one line, and a break at the very end starts another.
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

namespace {

// Deleting a line break with Backspace would join a line to a previous line
// that is already full.
bool IsRefusedJoin(const sTextLimits& limits, const std::string& previous, const sTextEdit& edit)
{
    // A removed break shows as no selection, two bytes fewer and fewer lines. The line count is
    // needed because deleting a double-byte character also takes two bytes.
    if (edit.SelStart != edit.SelEnd || edit.Text.size() + 2 != previous.size() ||
        LineCount(edit.Text) >= LineCount(previous)) {
        return false;
    }
    std::string before = previous.substr(0, std::min(previous.size(), static_cast<size_t>(std::max(0, edit.SelStart))));
    size_t lastBreak = before.rfind("\r\n");
    std::string part = lastBreak == std::string::npos ? before : before.substr(lastBreak);
    return LimitLength(limits, part) >= limits.LineLimit;
}

// Positions before at stay. One exactly at it moves too, so a caret where a break is inserted
// lands after that break.
void ShiftSelection(sTextEdit& edit, int32_t at, int32_t delta)
{
    if (edit.SelStart >= at) {
        edit.SelStart = std::max(at, edit.SelStart + delta);
    }
    if (edit.SelEnd >= at) {
        edit.SelEnd = std::max(at, edit.SelEnd + delta);
    }
}

// A line longer than the limit is broken after the part that fits; the
// excess joins the following line.
void BreakLongLines(const sTextLimits& limits, sTextEdit& edit)
{
    if (limits.LineLimit <= 0) {
        return;  // no limit per line
    }
    std::string& text = edit.Text;
    size_t lineStart = 0;
    // Lines past the count limit are not broken here; the caller's line count deals with them.
    int32_t lines = limits.LineCountLimit > 0 ? limits.LineCountLimit : INT32_MAX;
    for (int32_t line = 0; line < lines && lineStart <= text.size(); ++line) {
        size_t lineEnd = text.find("\r\n", lineStart);
        bool bLast = lineEnd == std::string::npos;
        std::string content = text.substr(lineStart, bLast ? std::string::npos : lineEnd - lineStart);
        if (LimitLength(limits, content) > limits.LineLimit) {
            // With a limit of 4, "abcdef", break, "gh" is cut at byte 4 and becomes "abcd", break,
            // "efgh".
            size_t cut = lineStart + MbPrefixBytes(content, std::max(0, limits.LineLimit), limits.bDoubleAsOne);
            text.insert(cut, "\r\n");
            ShiftSelection(edit, static_cast<int32_t>(cut), 2);
            if (!bLast) {
                // The insertion above pushed the old break two bytes on.
                size_t oldBreak = lineEnd + 2;
                text.erase(oldBreak, 2);
                ShiftSelection(edit, static_cast<int32_t>(oldBreak + 2), -2);
            }
            // The next round starts at the excess, so a joined line that is still too long is
            // broken again.
            lineEnd = cut;
        } else if (bLast) {
            break;
        }
        lineStart = lineEnd + 2;
    }
}

// The start of text that holds at most maxLines lines.
void CutToLines(std::string& text, int32_t maxLines)
{
    // Ends up at the start of the last line allowed; fewer breaks than that means nothing to cut.
    size_t pos = 0;
    for (int32_t line = 1; line < maxLines; ++line) {
        pos = text.find('\n', pos);
        if (pos == std::string::npos) {
            return;
        }
        ++pos;
    }
    size_t next = text.find('\n', pos);
    if (next != std::string::npos) {
        // The CR goes with its LF, so no half break is left at the end.
        text.resize(next > 0 && text[next - 1] == '\r' ? next - 1 : next);
    }
}

void KeepCaretOffLineFeeds(sTextEdit& edit)
{
    const std::string& text = edit.Text;
    // A position between CR and LF would split the pair, so it moves past the LF. Clamping comes
    // first because the text may have become shorter than the position.
    auto fix = [&text](int32_t& pos) {
        pos = std::clamp(pos, 0, static_cast<int32_t>(text.size()));
        if (static_cast<size_t>(pos) < text.size() && text[pos] == '\n') {
            ++pos;
        }
    };
    fix(edit.SelStart);
    fix(edit.SelEnd);
}

}  // namespace

sTextEdit ApplyTextLimits(const sTextLimits& limits, const std::string& previous, const sTextEdit& current,
                          bool bSetting, bool bBackspace)
{
    sTextEdit edit = current;
    CutMbString(edit.Text, TextReadLimit(limits));
    edit.bSetSelection = !bSetting;
    if (limits.LineCountLimit <= 0 && limits.LineLimit <= 0) {
        // With no line limits the selection is returned as it came, without the caret correction.
        return edit;
    }
    if (bBackspace && IsRefusedJoin(limits, previous, edit)) {
        // The caret stays at the start of the line it was on.
        edit.Text = previous;
        // Backspace left the caret where the break began; two bytes on is past the restored break.
        edit.SelEnd = edit.SelStart = edit.SelStart + 2;
        KeepCaretOffLineFeeds(edit);
        return edit;
    }
    BreakLongLines(limits, edit);
    if (limits.LineCountLimit > 0 && LineCount(edit.Text) > limits.LineCountLimit) {
        if (bSetting) {
            std::string kept = previous;
            kept.resize(MbPrefixBytes(kept, std::max(0, limits.LineLimit), limits.bDoubleAsOne));
            CutToLines(kept, std::max(1, limits.LineCountLimit));
            edit.Text = kept;
        } else {
            // Refused: the caret goes back to where the typing started.
            int32_t grown = static_cast<int32_t>(edit.Text.size()) - static_cast<int32_t>(previous.size());
            edit.Text = previous;
            // Typing Enter in 10 bytes makes 12, so a caret now at 7 returns to 5. A text that did
            // not grow moves the caret back by nothing.
            edit.SelEnd = edit.SelStart = std::max(0, current.SelStart - std::max(0, grown));
        }
    }
    KeepCaretOffLineFeeds(edit);
    return edit;
}
