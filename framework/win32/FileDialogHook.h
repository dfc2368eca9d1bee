#pragma once
// The hook of the file dialogs: it gives their name controls a font that
// shows "_", and weighs a typed name before the dialog builds its path (the
// older dialogs build it in a buffer of the platform's path limit, and a
// name too long overruns it): such a name is refused with its reason, and
// the dialog stays with the name for the user to shorten.

#include <windows.h>

#include <cstddef>

#include "framework/FileDialogAnswer.h"

// What a typed name is weighed against; the hook finds it through the
// dialog structure's lCustData.
struct sNameRoom {
    size_t ExtensionBytes = 0;  // see AddedExtensionBytes
    size_t Room = kPathBytes;   // bytes the caller has for the answer
};

UINT_PTR CALLBACK FileDialogHook(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

// Weighs the answer a dialog holds, from the dialog and the data given
// with it.
using AnswerWeigh = eAnswerFit (*)(HWND hDialog, const void* pData);

// Guards a dialog's OK (its button, Enter, a double click on a file all
// send it): the answer is weighed before the dialog takes it, and one that
// does not fit is refused with its reason (TellRefusal) while the dialog
// stays for the user to change it. pData must outlive the dialog.
void GuardOk(HWND hDialog, AnswerWeigh weigh, const void* pData);

// The box that refuses an answer, owned by the dialog or its owner. It
// shows while the display is in the state the file dialog itself needs (a
// full-screen game holds it so around the dialog's call).
void TellRefusal(HWND hOwner, eAnswerFit fit);
