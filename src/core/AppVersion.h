#pragma once

#include <QString>

/// Dotted version texts.
class AppVersion {
public:
    /// -1, 0 or 1 by the first part that differs as a number; -2 when the numbers of parts differ.
    static int compare(const QString &version1, const QString &version2);
};
