#pragma once

#include <QUrl>

#include <functional>

/// The one way out of the application. Addresses come from the server, so only the web, the dialler, mail, the stores
/// and the messengers can be opened. Every call answers whether the link was opened.
class LinkOpener {
public:
    using Launcher = std::function<bool(const QUrl &)>;

    static bool open(const QUrl &url);
    /// The address as written: one without a scheme, such as "www.example.com", is not opened.
    static bool open(const QString &address);
    static bool open(const char *address) { return open(QString::fromUtf8(address)); }
    /// Dials the digits and plus signs of `phone`.
    static bool call(const QString &phone);
    /// Starts a letter. Nothing in `address` can add a subject, a body or an attachment.
    static bool mail(const QString &address);

    /// Replaces the system's own opening of links, so that a test can record them.
    static void setLauncher(Launcher replacement);
};
