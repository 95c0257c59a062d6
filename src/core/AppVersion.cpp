#include "core/AppVersion.h"

#include <QStringList>

int AppVersion::compare(const QString &version1, const QString &version2)
{
    const QStringList parts1 = version1.split('.');
    const QStringList parts2 = version2.split('.');
    if (parts1.size() != parts2.size())
        return -2;
    for (qsizetype index = 0; index < parts1.size(); ++index) {
        const int part1 = parts1[index].toInt();
        const int part2 = parts2[index].toInt();
        if (part1 != part2)
            return part1 < part2 ? -1 : 1;
    }
    return 0;
}
