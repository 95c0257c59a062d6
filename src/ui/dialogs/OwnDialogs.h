#pragma once

/// Has the popup layer show the dialogs of `DialogExtension` and, on a simulated phone, stand in for the share sheet.
void installOwnDialogs();
