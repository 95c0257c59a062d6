#include "core/Operations.h"

#include <QHash>
#include <QMetaEnum>

QString Operations::text(Operation operation)
{
    static const QHash<Operation, QString> irregular = {
        {NONE, ""},
        {FEEDBACK, "feedback"},
        {CARD, "card"},
        {LOCALE, "locale"},
        {MENU, "menu"},
        {OPEN, "open"},
        {OPEN_CONFIDENCE_POLICY, "openConfidencePolicy"},
        {SAVE_SCREEN_STATE, "saveScreenState"},
        {SOCIALS_FB, "FB"},
        {SOCIALS_INSTAGRAM, "INSTAGRAM"},
        {SOCIALS_OK, "OK"},
        {SOCIALS_VK, "VK"},
        {ADD, "add"},
        {SET, "set"},
        {DATE, "date"},
        {TIME, "time"},
        {PERSONS, "persons"},
    };
    return irregular.value(operation, QString(QMetaEnum::fromType<Operation>().valueToKey(operation)));
}
