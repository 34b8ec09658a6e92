#pragma once
// What a killed run of the program leaves behind in its own folders.

namespace library {

// Removes the temporary files of the file writer that a run killed while
// writing left in the settings folder, its "custom" folder and the folders
// the system door keeps files in. Only files last written more than a minute
// ago go, so a run still writing (the sign-in "--apply" while the window
// opens) is never disturbed. Called once at every start; never fails.
void remove_leftover_files();

}  // namespace library
