#pragma once
// Text controls in a font whose "_" shows. Some faces draw the underscore
// as a hairline below the baseline, which at some sizes falls between two
// rows of pixels and is not drawn at all (the IPA faces that stand in for
// the Japanese system fonts, at the 12 pixels of a 9-point dialog font):
// the controls that show names (edit boxes, lists, combo boxes, the file
// dialogs' lists) then take the same face a pixel or two taller. A face
// that shows "_" (the Windows ones) is left as it is.

#include <windows.h>

// Whether "_" written in the font marks any pixel.
bool UnderscoreShows(HFONT hFont);

// The font itself when its "_" shows; else the same face a pixel taller at
// a time, at most three, the first that shows it (made once and kept for
// the life of the program); the font itself when none does.
HFONT FontShowingUnderscore(HFONT hFont);

// Gives the edit boxes, list boxes, combo boxes, list views and tree
// views among the window's descendants a font whose "_" shows, where
// theirs does not. A combo box whose items that font would cut in its
// field keeps its font there and takes the taller one in its list only.
void ShowUnderscoresIn(HWND hWindow);

// A message box's texts that hold "_", where their font does not show
// it: set in the taller face, the text grown to hold its lines and the box
// and its buttons grown and moved along.
void ShowUnderscoresInBox(HWND hBox);

// Whether the system's dialog font ("MS Shell Dlg", 8 points, as the
// common dialogs' templates ask for it) shows "_".
bool ShellDialogFontShowsUnderscore();
