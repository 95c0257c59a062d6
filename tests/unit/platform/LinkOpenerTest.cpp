/*
 * Runs a table of texts through the three openers, with a launcher that records the address
 * instead of starting anything, and compares both the returned flag and the recorded address with
 * the expected one.
 */
#include "platform/LinkOpener.h"

#include "support/TestSupport.h"

TEST(LinkOpener, OpensOnlyWhatIsSafeToOpen)
{
    QString opened;
    // Returning true means that a false result from an opener comes from its own refusal, not from
    // the launcher.
    LinkOpener::setLauncher([&](const QUrl &url) {
        opened = url.toString(QUrl::FullyEncoded);
        return true;
    });

    using Opener = bool (*)(const QString &);
    // An empty expected address stands for a refusal. Where digits are picked out, "*#06#" becomes
    // "tel:06".
    const struct {
        Opener opener;
        QString text;
        QString expected;
    } cases[] = {
        {LinkOpener::open, " HTTPS://example.com/a b?x=1 ", "https://example.com/a%20b?x=1"},
        {LinkOpener::open, "www.example.com/menu", ""},
        {LinkOpener::open, "market://details?id=app", "market://details?id=app"},
        {LinkOpener::open, "whatsapp://send?phone=372", "whatsapp://send?phone=372"},
        {LinkOpener::open, "file:///etc/passwd", ""},
        {LinkOpener::open, "/etc/passwd", ""},
        {LinkOpener::open, "javascript:alert(1)", ""},
        {LinkOpener::open, "", ""},
        {LinkOpener::call, "+7 (900) 123-45-67", "tel:+79001234567"},
        {LinkOpener::call, "*#06#", "tel:06"},
        {LinkOpener::call, "+ none", "tel:+"},
        {LinkOpener::call, "none", "tel:"},
        {LinkOpener::mail, "info+app@example.com", "mailto:info+app@example.com"},
        {LinkOpener::mail, "a@b.c?attach=/x&cc=d\r\n,e", "mailto:a@b.c%3Fattach%3D%2Fx%26cc%3Dd%0D%0A%2Ce"},
        {LinkOpener::mail, " ", ""},
    };
    for (const auto &[opener, text, expected] : cases) {
        EXPECT_EQ(opener(text), !expected.isEmpty()) << qPrintable(text);
        // The exchange empties the record for the next case, so an address left by one case can't
        // pass for the result of another.
        EXPECT_EQ(std::exchange(opened, {}), expected);
    }
}
