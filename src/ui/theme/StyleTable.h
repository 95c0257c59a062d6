#pragma once

#include <QHash>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcTheme)

/// The row of one of the theme's tables. The empty name asks for the default row; any other unknown name is a typing
/// mistake, which gets the default row too and is logged.
template <typename Row>
Row styleRow(const QHash<QString, Row> &table, const QString &name, const char *kind)
{
    const auto row = table.constFind(name);
    if (row != table.cend())
        return *row;
    if (!name.isEmpty())
        qCWarning(lcTheme) << "Unknown" << kind << name;
    return {};
}
