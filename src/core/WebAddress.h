#pragma once

#include <QUrl>

/// Addresses that the server or the guest has given, and that cannot be trusted to be what they should.
namespace WebAddress {

/// An http or https address with a host.
bool isValid(const QUrl &url);

/// A text without a scheme, such as "www.example.com", is taken for a web site.
QUrl fromText(const QString &address);

/// The address with `item` added to the end of its query, before any fragment.
QString withQueryItem(const QString &address, const QString &item);

/// Scheme, host and port, spelt alike for all addresses of one server.
QString originOf(const QUrl &url);

} // namespace WebAddress
