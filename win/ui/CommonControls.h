#pragma once

// Loads the common controls (the hint's tooltip) for the windows. Batch mode
// never shows a window, so it never pays for loading them.
void LoadCommonControls();
