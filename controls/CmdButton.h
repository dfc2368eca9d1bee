#pragma once
// An entry of a command chooser's button map: the push button, the command
// it stands for, the chooser's pointer that holds the command's dialog
// while it runs, and the chooser's own number (and flag) for the button.

#include <cstdint>

template <class D>
struct cCmdButton {
    uint16_t ButtonId = 0;  // 0: no button
    uint16_t Code = 0;      // 0: no command
    D** ppHolder = nullptr;
    int32_t Value = 0;
    int32_t Flag = 0;       // only the five-field entries use it

    // Filling an entry empties its holder.
    void Set(uint16_t buttonId, uint16_t code, D** holder, int32_t value)
    {
        Set(buttonId, code, holder, value, 0);
    }
    void Set(uint16_t buttonId, uint16_t code, D** holder, int32_t value, int32_t flag)
    {
        ButtonId = buttonId;
        Code = code;
        ppHolder = holder;
        Value = value;
        Flag = flag;
        if (ppHolder) {
            *ppHolder = nullptr;
        }
    }
};
