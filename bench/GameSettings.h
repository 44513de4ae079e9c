#pragma once

// Installs the game's settings (data/settings.json) once per benchmark process, for benchmarks that
// load the game's scenes: their build list, the publisher's switches.
void InstallGameSettings();
