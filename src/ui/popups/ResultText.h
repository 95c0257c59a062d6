#pragma once

#include <QString>

/// The text of a key that was composed from a result code. A code that has none gets the general error's text, so
/// that the guest never sees a blank.
QString resultText(const QString &key);
