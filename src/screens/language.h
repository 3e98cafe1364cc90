#pragma once
// The screen language of the library: 1 Portuguese (the texts as written in the code), 2 Spanish,
// 3 English. Switching installs the library's translations into the application, and every open
// screen of the library retranslates itself on the change.

namespace vanto::screens {

// Anything other than 2 or 3 selects Portuguese.
void SetLanguage(int language);
int Language();
// Takes the library's translator out of the application (LibExit) and returns to Portuguese.
void ReleaseLanguage();

} // namespace vanto::screens
