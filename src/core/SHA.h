#pragma once

#include <QCryptographicHash>
#include <QString>

/// The digest behind the request signature and the device id.
class SHA {
public:
    /// Of the text's UTF-8 bytes, in lower-case hex.
    static QString getSHA256(const QString &text)
    {
        return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
    }
};
