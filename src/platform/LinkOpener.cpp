#include "platform/LinkOpener.h"

#include "core/WebAddress.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

Q_LOGGING_CATEGORY(linksLog, "zorvik.links", QtWarningMsg)

LinkOpener::Launcher &launcher()
{
    static LinkOpener::Launcher current = &QDesktopServices::openUrl;
    return current;
}

// Web pages and the apps of a contact entry only: an address from the server must not open a file or a program.
bool isAllowed(const QUrl &url)
{
    static const QStringList appSchemes{"tel", "mailto", "market", "itms-apps", "whatsapp", "tg", "viber"};
    return WebAddress::isValid(url) || (url.isValid() && appSchemes.contains(url.scheme()));
}

} // namespace

bool LinkOpener::open(const QUrl &url)
{
    if (isAllowed(url))
        return launcher()(url);
    qCInfo(linksLog) << "Refused a link with the scheme" << url.scheme();
    return false;
}

bool LinkOpener::open(const QString &address)
{
    return open(WebAddress::fromText(address));
}

bool LinkOpener::call(const QString &phone)
{
    static const QRegularExpression undialled("[^+0-9]");
    const QString number = QString(phone).remove(undialled);
    return open(QUrl("tel:" + number));
}

bool LinkOpener::mail(const QString &address)
{
    // The address comes from the server, and a "?" or "&" in it would add recipients, a subject or a body to the mail.
    const QByteArray recipient = QUrl::toPercentEncoding(address.trimmed(), "@+");
    return !recipient.isEmpty() && open(QUrl::fromEncoded("mailto:" + recipient));
}

void LinkOpener::setLauncher(Launcher replacement)
{
    launcher() = std::move(replacement);
}
