#pragma once

#include <QString>

/// The text of a key that was composed from a result code. A code that has none gets the general error's text, so
/// that the guest never sees a blank.
QString resultText(const QString &key);

/// For a value that may be a translation key or a plain text: its translation, or else the value itself.
QString shownText(const QString &keyOrText);
