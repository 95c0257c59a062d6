/*
 * Joins a translated day count to a clock of the remaining hours, so 200000 seconds becomes 2 days
 * plus 07:33:20.
 */
#include "core/Countdown.h"

#include "core/Config.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"

QString countdownText(qint64 seconds)
{
    const QString clock = DateTime::getHHMMSSFromSeconds(seconds);
    const int days = DateTime::getDaysFromSeconds(seconds);
    // Under 86400 seconds the clock alone is exact.
    if (days == 0)
        return clock;
    const QString pattern = translate("RENDERER_NEWS_TEXT_TIME_DAYS");
    return StringFormatter::replaceFirst(pattern, Config::pattern_value, QString::number(days)) + ' ' + clock;
}
