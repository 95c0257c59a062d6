#pragma once

#include <QList>

#include <functional>

class QRandomGenerator;

/// A way from the main screen to a place that random taps would seldom find. It asks nothing of the data.
using Shortcut = std::function<void(QRandomGenerator &)>;

/// Together they lead to every part of the app.
QList<Shortcut> allShortcuts();
