#pragma once
// The menu scenes' services in the game: sounds and music through the main
// window, the file and name-entry dialogs as requests of the game thread,
// stages read on the stage-load thread, the local time; and the menu
// scenes, the player options, the input and free play given to the shell.

// Puts the menu scenes into the scene table and installs their services.
void InstallMenuScenes();
