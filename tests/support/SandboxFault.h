#pragma once

#include <QJsonObject>
#include <QString>

/// One way for an exchange with the sandbox to go wrong: `sandbox.failNext("CreateOrder", Fault::drop().carriedOut())`.
/// Unless said otherwise, the request has no effect on the server.
class Fault {
public:
    static Fault status(int httpStatus = 500);

    /// The request is read and the connection closed. A download is broken off after its headers.
    static Fault drop();

    /// The request waits for Sandbox::release(), and is then answered as usual.
    static Fault stall();

    /// Status 200 with this text as the body.
    static Fault garbage(const QString &body = "<html>Bad gateway");

    static Fault reply(const QString &resultCode, const QJsonObject &data = {});

    /// The real reply's "data" with a JSON merge patch applied. The request takes effect.
    static Fault patchedData(const QJsonObject &patch);

    /// The first half of the real reply, delivered as if it were whole. The request takes effect.
    static Fault truncated();

    /// The real reply or account data with random members replaced by hostile values. The request takes effect.
    static Fault scrambled(int seed);

    /// The request takes effect before its reply is spoilt or held.
    Fault carriedOut() const;
    Fault times(int count) const;

    /// That many exchanges of the target pass unharmed first.
    Fault after(int count) const { return with("spared", count); }

    /// Until Sandbox::clearFaults().
    Fault always() const { return times(-1); }

    QJsonObject toJson() const { return m_record; }

private:
    explicit Fault(const QString &kind, const QJsonValue &value = {});
    Fault with(const QString &key, const QJsonValue &value) const;

    QJsonObject m_record;
};
