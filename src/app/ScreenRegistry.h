#pragma once

class ClStackScreenNavigator;

/// Tells the navigator which class stands for each stacked screen.
void registerScreens(ClStackScreenNavigator &navigator);
