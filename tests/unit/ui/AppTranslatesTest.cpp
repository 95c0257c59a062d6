/*
 * Compares the app's built-in texts with a fixed table kept as a test resource, and checks how
 * they combine with texts from other sources. The first tests read AppTranslates::data() directly:
 * its keys, its texts and its placeholders. The later ones go through the shared LocalesManager,
 * which addAppTranslates() fills, so they depend on the order of the calls that add, override and
 * clear texts.
 */
#include "ui/theme/AppTranslates.h"

#include "core/LocalesManager.h"

#include "support/TestSupport.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

QJsonObject table(const QString &locale)
{
    return AppTranslates::data()[locale].toObject();
}

QStringList placeholders(const QString &text)
{
    // Matches marks such as [%VALUE%]. The list is sorted because languages may order them
    // differently; repeats stay in it, so their number is compared too.
    static const QRegularExpression placeholder(R"(\[%\w+%\])");
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

QJsonObject fixedTexts()
{
    QFile file(":/tests/fixed-texts.json");
    // A resource that does not open gives an empty object. The tests therefore assert the table's
    // size first, or their loops would pass without checking anything.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QJsonObject englishCartTitle(const QString &text)
{
    return {{"en_US", QJsonObject{{"SCREEN_CART_TITLE", text}}}};
}

} // namespace

// Keys that the order and payment outcomes need beyond the fixed table: an order whose creation was not confirmed, a
// cancellation that was not confirmed, and a web page that failed to load.
const QStringList kOutcomeKeys{"ALERT_TITLE_ORDER_UNCONFIRMED", "ALERT_TEXT_ORDER_UNCONFIRMED",
                               "ALERT_TITLE_ORDER_NOT_CANCELLED", "ALERT_TEXT_ORDER_NOT_CANCELLED",
                               "SCREEN_BROWSER_MESSAGE_LOAD_ERROR"};

TEST(AppTranslates, EachLocaleHoldsExactlyTheFixedKeysButItsMissingOnes)
{
    const QJsonObject fixed = fixedTexts();
    ASSERT_EQ(fixed["keys"].toArray().size(), 610);
    for (const QString &locale : {"ru_RU", "et_EE", "en_US"}) {
        // Starts from the keys outside the fixed table: this one and the five outcome keys. A
        // locale that misses none of the 610 must hold 1 + 5 + 610 = 616.
        QStringList expected{"_____"};
        expected += kOutcomeKeys;
        const QVariantList missing = fixed["missing"][locale].toArray().toVariantList();
        for (const QJsonValue key : fixed["keys"].toArray()) {
            if (!missing.contains(key.toString()))
                expected.append(key.toString());
        }
        // QJsonObject::keys() comes sorted, so the expected list has to be sorted as well.
        // Comparing whole lists also catches a key too many.
        expected.sort();
        EXPECT_EQ(table(locale).keys(), expected) << qPrintable(locale);
    }
}

TEST(AppTranslates, EveryFixedTextStandsAsWritten)
{
    const QJsonArray rows = fixedTexts()["texts"].toArray();
    ASSERT_GT(rows.size(), 250);
    for (const QJsonValue row : rows) {
        // Each row is locale, key and text, in this order.
        const QString locale = row[0].toString(), key = row[1].toString();
        // An absent key would read as an empty string and could pass for an empty text, so its
        // presence is asserted first.
        ASSERT_TRUE(table(locale).contains(key)) << qPrintable(locale + ' ' + key);
        EXPECT_EQ(table(locale)[key].toString(), row[2].toString()) << qPrintable(locale + ' ' + key);
    }
}

TEST(AppTranslates, LocalesHoldTheSamePlaceholders)
{
    const QJsonObject english = table("en_US");
    for (const QString locale : {"ru_RU", "et_EE"}) {
        const QJsonObject texts = table(locale);
        for (const QString &key : english.keys()) {
            // A locale may lack a key, which the key test above already settles, so only shared
            // keys are compared.
            if (texts.contains(key)) {
                EXPECT_EQ(placeholders(texts[key].toString()), placeholders(english[key].toString()))
                    << qPrintable(locale + ' ' + key);
            }
        }
    }
}

// The rows that a tidier table would lose first: missing keys, letters of the other alphabet, trailing blanks.
TEST(AppTranslates, LooksUpTheRowsAsTheTableHasThem)
{
    struct Row {
        const char *locale, *key, *text;
    };
    const Row rows[] = {
        {"ru_RU", "ALERT_TITLE_orc_1101", ""},
        {"en_US", "ALERT_TITLE_orc_1101", "Error"},
        {"et_EE", "ALERT_TITLE_orc_402", "Viga"},
        {"et_EE", "ALERT_TEXT_orc_402", ""},
        {"en_US", "LOADER_OrderController_GetOrderTimeGrid", ""},
        {"en_US", "ALERT_BUTTON_OK", "\u041e\u041a"},
        {"en_US", "SCREEN_CART_MESSAGE_EMPTY", "Tere ar\u0435 no added goods in your shipping cart"},
        {"ru_RU", "SCREEN_CHECK_ITEMS_TITLE_DISCOUNT", "C\u043a\u0438\u0434\u043a\u0430"},
        {"en_US", "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_PAY", "\u0417\u0444\u043d\u044c\u0443\u0442\u0435"},
        {"en_US", "RENDERER_NEWS_TITLE_TIME_PROGRESS", "Ends in: "},
        {"et_EE", "toast_StepsManager_present_next_in",
         "Lisage veel [%VALUE%] euro v\u00e4\u00e4rtuses kaupu ja saate kingituse"},
        {"en_US", "FRAGMENT_PROFILE_RANK_TITLE", "Level"},
        {"et_EE", "FRAGMENT_PROFILE_RANK_TITLE", "Tase"},
        {"et_EE", "ALERT_BUTTON_DESTROY", "Sulge"},
        {"ru_RU", "_____", "3.26.0"},
    };
    // Looks up through the manager and not in data(), so the way the app reads its texts is
    // covered as well.
    LocalesManager &locales = LocalesManager::shared();
    AppTranslates::addAppTranslates();
    for (const Row &row : rows) {
        EXPECT_EQ(locales.getValueForLocale(row.key, row.locale), QString::fromUtf8(row.text))
            << row.locale << ' ' << row.key;
    }
}

TEST(AppTranslates, TheHoldersTextsWinUntilTheyAreWithdrawn)
{
    LocalesManager &locales = LocalesManager::shared();
    const auto title = [&](const QString &locale) { return locales.getValueForLocale("SCREEN_CART_TITLE", locale); };

    // Three sources now offer the same English title: the account data, the settings and the
    // built-in table.
    locales.addLocales(englishCartTitle("From the account data"));
    AppTranslates::setSettings(englishCartTitle("Basket"));
    AppTranslates::addAppTranslates();
    EXPECT_EQ(title("en_US"), "Basket");
    // The settings name only en_US, so the Estonian title still comes from the built-in table.
    EXPECT_EQ(title("et_EE"), "Ostukorv");

    // Empties the manager but not the settings, which AppTranslates keeps itself and brings back
    // with the next call.
    locales.clear();
    AppTranslates::addAppTranslates();
    EXPECT_EQ(title("en_US"), "Basket");

    // Withdraws the override. The manager is not cleared this time, so addAppTranslates() has to
    // replace "Basket" with the built-in text. This also leaves the shared manager without test
    // texts.
    AppTranslates::setSettings({});
    AppTranslates::addAppTranslates();
    EXPECT_EQ(title("en_US"), "Cart");
}
