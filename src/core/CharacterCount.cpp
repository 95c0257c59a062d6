#include "core/CharacterCount.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"

QString characterCountText(const QString &text, int maximumLength)
{
    QString counter = translate("text_area_count");
    for (const qsizetype number : {text.size(), qsizetype(maximumLength)})
        counter = StringFormatter::replaceFirst(counter, Config::pattern_value, QString::number(number));
    return counter;
}
