#pragma once
// Whether a form is whole at a dpi, as its user sees it: its client area
// the layout's, every control inside it, every text inside its control.
#include <gtest/gtest.h>

#include <windows.h>

#include "Form.h"

// Whether the form is whole at dpi; where it is not, what keeps it so, one
// line each:
// - its size other than the layout's client size scaled to dpi (±1): the
//   client area where the window itself is at dpi; elsewhere (Wine keeps a
//   window's frame at the dpi it was made at) the outer size that Windows
//   frames at dpi;
// - a control that reaches outside that client area;
// - a text that does not fit its control in the font the control draws
//   with: a caption (inside a button's edges; after a check box's glyph;
//   with a character's room either side in a group box's frame), a panel's
//   text, a list's entries and its own text in its field (beside the arrow
//   as wide as Windows draws it at dpi).
::testing::AssertionResult WholeAt(HWND form, const FormLayout& layout, UINT dpi);
