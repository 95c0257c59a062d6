/*
 * Builds the JSON records that describe how an exchange shall go wrong. Each static factory sets a
 * "kind" and a "value"; carriedOut(), times() and the other modifiers add members through with().
 * They return changed copies, so calls can be chained and a Fault kept in a variable stays as it
 * was.
 */
#include "support/SandboxFault.h"

Fault::Fault(const QString &kind, const QJsonValue &value) : m_record{{"kind", kind}, {"value", value}} {}

Fault Fault::status(int httpStatus)
{
    return Fault("status", httpStatus);
}

Fault Fault::drop()
{
    return Fault("drop");
}

Fault Fault::stall()
{
    return Fault("stall");
}

Fault Fault::garbage(const QString &body)
{
    return Fault("body", body);
}

Fault Fault::reply(const QString &resultCode, const QJsonObject &data)
{
    return Fault("reply", QJsonObject{{"resultCode", resultCode}, {"data", data}});
}

Fault Fault::patchedData(const QJsonObject &patch)
{
    return Fault("patch", QJsonObject{{"data", patch}}).carriedOut();
}

Fault Fault::truncated()
{
    return Fault("truncate").carriedOut();
}

Fault Fault::scrambled(int seed)
{
    return Fault("scramble", seed).carriedOut();
}

Fault Fault::carriedOut() const
{
    return with("isCarriedOut", true);
}

Fault Fault::times(int count) const
{
    return with("times", count);
}

// A key set twice keeps its last value: times(2).always() leaves "times" at -1.
Fault Fault::with(const QString &key, const QJsonValue &value) const
{
    Fault changed = *this;
    changed.m_record[key] = value;
    return changed;
}
