#pragma once
// The toolkit's ordinary buttons as the editor's bars use them: with a hover
// text that shows even while the button is disabled, and menu buttons that
// open a drop-down under them.

#include <string_view>

namespace editor {

// Width of the toolkit's button for this label (the text before "##").
float button_width(std::string_view label);

// True when clicked; a disabled button shows greyed and cannot be.
bool hint_button(std::string_view label, std::string_view hover, bool enabled = true);

// A button that opens the drop-down `menu` below it; true while the menu
// is open, between this call and end_menu().
bool menu_button(std::string_view label, std::string_view hover, const char* menu);
void end_menu();

// A plain entry of an open menu; a click closes the menu.
bool menu_entry(std::string_view label, bool enabled = true, std::string_view hover = {});

}  // namespace editor
