#pragma once

#include <QUrl>

/// Addresses that the server or the guest has given, and that cannot be trusted to be what they should.
namespace WebAddress {

/// An http or https address with a host.
bool isValid(const QUrl &url);

/// The address as written, without the blanks around it. A text without a scheme stays relative, which no opener takes.
QUrl fromText(const QString &address);

/// The address with `item` added to the end of its query, before any fragment.
QString withQueryItem(const QString &address, const QString &item);

/// Scheme, host and port, spelt alike for all addresses of one server.
QString originOf(const QUrl &url);

} // namespace WebAddress
