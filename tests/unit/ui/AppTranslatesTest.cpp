#include "ui/theme/AppTranslates.h"

#include "core/LocalesManager.h"

#include "support/TestSupport.h"
#include <QRegularExpression>

namespace {

QJsonObject table(const QString &locale)
{
    return AppTranslates::data()[locale].toObject();
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(R"(\[%\w+%\])");
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

QJsonObject englishCartTitle(const QString &text)
{
    return {{"en_US", QJsonObject{{"SCREEN_CART_TITLE", text}}}};
}

} // namespace

TEST(AppTranslates, LocalesHoldTheSameKeysAndPlaceholders)
{
    const QJsonObject english = table("en_US");
    ASSERT_FALSE(english.isEmpty());
    for (const QString locale : {"ru_RU", "et_EE"}) {
        const QJsonObject texts = table(locale);
        ASSERT_EQ(texts.keys(), english.keys()) << qPrintable(locale);
        for (const QString &key : english.keys()) {
            EXPECT_EQ(placeholders(texts[key].toString()), placeholders(english[key].toString()))
                << qPrintable(locale + ' ' + key);
        }
    }
}

// A letter of the wrong alphabet looks right on the screen, so no reader would catch it.
TEST(AppTranslates, NoTextMixesAlphabets)
{
    const QRegularExpression cyrillic(R"(\p{Cyrillic})");
    const QRegularExpression mixedWord(R"(\p{Cyrillic}\p{Latin}|\p{Latin}\p{Cyrillic})");
    for (const QString &locale : AppTranslates::data().keys()) {
        const QJsonObject texts = table(locale);
        const QRegularExpression &wrong = locale == "ru_RU" ? mixedWord : cyrillic;
        for (const QString &key : texts.keys())
            EXPECT_FALSE(texts[key].toString().contains(wrong)) << qPrintable(locale + ' ' + key);
    }
}

TEST(AppTranslates, TheHoldersTextsWinUntilTheyAreWithdrawn)
{
    LocalesManager &locales = LocalesManager::shared();
    const auto title = [&](const QString &locale) { return locales.getValueForLocale("SCREEN_CART_TITLE", locale); };

    locales.addLocales(englishCartTitle("From the account data"));
    AppTranslates::setSettings(englishCartTitle("Basket"));
    AppTranslates::addAppTranslates();
    EXPECT_EQ(title("en_US"), "Basket");
    EXPECT_EQ(title("et_EE"), "Ostukorv");

    locales.clear();
    AppTranslates::addAppTranslates();
    EXPECT_EQ(title("en_US"), "Basket");

    AppTranslates::setSettings({});
    AppTranslates::addAppTranslates();
    EXPECT_EQ(title("en_US"), "Cart");
}
