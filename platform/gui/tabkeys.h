#pragma once
// Tab moves between the controls of a window, whatever the control: a memo
// and a grid pass Tab and Shift+Tab on to the next and previous control of
// the window; Ctrl+Tab (Ctrl+Shift+Tab) moves inside them, typing a tab
// character in a memo or going to the next (previous) cell of a grid. Tab in
// an editor open in a grid cell commits the cell and leaves the grid.
//
// A memo that types Tab itself carries the property TakesTabProperty = true.

class QWidget;

namespace tabkeys {

inline constexpr const char* TakesTabProperty = "tervixTakesTab";

// Marks a memo as one that types a tab character on Tab.
void SetTakesTab(QWidget* memo, bool value = true);

// Installs the keys on the application (once per application; needs the
// application object).
void Install();

}  // namespace tabkeys
