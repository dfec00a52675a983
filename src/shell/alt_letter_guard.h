#pragma once

namespace shell {

// Keeps Alt with a letter from typing into the program's text fields. A key pressed with Alt that opens no
// menu and presses no button still reaches the focused field with its letter as text (on X11 Alt+Ф with the
// Russian layout writes "ф"), so every such key press is dropped before a field sees it: mnemonics, handled
// as shortcuts before the press is delivered, keep working. AltGr (Ctrl+Alt on Windows, a level shift on
// X11) types as ever. Installed once for the whole application; later calls do nothing.
void guardFieldsFromAltLetters();

}  // namespace shell
