#include "core/WebAddress.h"

bool WebAddress::isValid(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

QUrl WebAddress::fromText(const QString &address)
{
    return QUrl(address.trimmed());
}

QString WebAddress::withQueryItem(const QString &address, const QString &item)
{
    QUrl url(address.trimmed());
    const QString query = url.query(QUrl::FullyEncoded);
    url.setQuery(query.isEmpty() ? item : query + '&' + item);
    return url.toString(QUrl::FullyEncoded);
}

QString WebAddress::originOf(const QUrl &url)
{
    const int port = url.port(url.scheme() == "https" ? 443 : 80);
    return url.scheme() + "://" + url.host() + ':' + QString::number(port);
}
