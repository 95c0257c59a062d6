#include "transport/RequestModel.h"

#include <QUuid>

QString RequestModel::newUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QJsonObject RequestModel::toJson() const
{
    return {{"service", service}, {"method", method}, {"uid", uid}, {"data", data}, {"isSigned", isSigned}};
}
