#pragma once
// Property sheets are sized in the measure of the sheet's own font; a page
// set in a larger font than that would be cut off at its right and bottom.

#include <windows.h>

#include <cstdint>
#include <vector>

// Grows the sheet (its tab, its pages, its buttons moved along) until every
// page has the room its template asks for in the font of the current page,
// which the pages of a sheet share. A sheet with room enough stays as it is.
void FitSheetToPages(HWND hSheet, const std::vector<const DLGTEMPLATE*>& pages);

// Fits the sheet to the controls of the page shown: room for them with
// margins right and below as wide as those left and above, never so
// narrow that the tabs or the buttons under them are cut.
void FitSheetToPageControls(HWND hSheet, HWND hPage);

// The templates of a module by number, as FitSheetToPages takes them; a
// number the module has no template for is left out.
std::vector<const DLGTEMPLATE*> DialogTemplates(HINSTANCE hInstance, const std::vector<uint16_t>& ids);
