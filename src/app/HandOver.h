#pragma once

/// The end of the start-up chain: shows the start notifications, asks for the guest's account, and puts the main
/// screen, or after a choice of pick-up the point chooser, at the root.
void startContent();
