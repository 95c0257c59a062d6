/*
 * Pins down the exact results of the helpers for dates, clock texts, phone numbers, web addresses,
 * rounding, versions and digests, mostly as tables of input and expected output. Many rows are
 * malformed, overflowing or missing values, for which a helper has to give a fixed neutral result.
 * Local times depend on the zone of the process, so the tests that convert between local time and
 * UTC, or rely on local midnight, set it first.
 */
#include "core/AppVersion.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "core/SHA.h"
#include "core/StringFormatter.h"
#include "core/To.h"
#include "core/WebAddress.h"
#include "support/TestSupport.h"

#include <cmath>
#include <ctime>

namespace {

void useZone(const char *zone)
{
    qputenv("TZ", zone);
    // The C library takes over a changed TZ for certain only on this call.
    tzset();
}

TEST(DateTime, WireTextsCarryLocalOrUtcFields)
{
    useZone("Europe/Moscow");
    // Moscow is three hours ahead of UTC, so 22:05 on the 8th is 01:05 on the 9th there. The texts
    // carry no zone, which is why each direction has a local and a UTC method.
    const auto moment = DateTime::getDateFromUtcTimestamp("2024-03-08 22:05:09");
    EXPECT_EQ(DateTime::getUtcTimestampFromDate(moment), "2024-03-08 22:05:09");
    EXPECT_EQ(DateTime::getTimestampFromDate(moment), "2024-03-09 01:05:09");
    EXPECT_EQ(DateTime::getDateFromTimestamp("2024-03-09 01:05:09"), moment);
    // A missing date is written as zeros, which are in turn read as no date.
    EXPECT_EQ(DateTime::getTimestampFromDate(std::nullopt), "0000-00-00 00:00:00");
}

TEST(DateTime, ABirthdayKeepsItsDayWhereSummerTimeSkippedMidnight)
{
    for (const char *zone : {"Europe/Moscow", "America/Sao_Paulo", "Pacific/Auckland"}) {
        useZone(zone);
        // In São Paulo the clocks went from 00:00 to 01:00 on 2017-10-15, and in Moscow on
        // 1981-04-01. That midnight doesn't exist, and a careless conversion lands on the evening
        // before.
        for (const QString day : {"1981-04-01", "2017-10-15", "1955-06-30"}) {
            const auto birthday = DateTime::getDateFromTimestamp(day + " 00:00:00");
            EXPECT_EQ(DateTime::getStringWithFormat(birthday, "yyyy-MM-dd"), day) << zone;
        }
    }
}

TEST(DateTime, AFieldPastItsRangeCarriesIntoTheNext)
{
    useZone("Europe/Moscow");
    const auto read = [](const char *text) {
        return DateTime::getUtcTimestampFromDate(DateTime::getDateFromUtcTimestamp(text));
    };
    // February 2024 has 29 days, so its 30th is 1 March.
    EXPECT_EQ(read("2024-02-30 10:00:00"), "2024-03-01 10:00:00");
    EXPECT_EQ(read("2024-03-08 25:00:00"), "2024-03-09 01:00:00");
    // Several fields may carry at once: month 13 becomes January of the next year, and 61 seconds
    // become a minute and one second.
    EXPECT_EQ(read("2024-13-01 00:00:61"), "2025-01-01 00:01:01");
    EXPECT_EQ(read("2024-3-8 9:5:9"), "2024-03-08 09:05:09");
    // Day 0 is the last day of the month before.
    EXPECT_EQ(DateTime::getTimestampFromDate(DateTime::getDateFromTimestamp("2024-03-00 00:00:00")),
              "2024-02-29 00:00:00");
}

TEST(DateTime, AnEmptyOrMalformedTextIsNoDate)
{
    // A date without a time is refused as well, and so is a year too large for an int.
    for (const char *text :
         {"", "0000-00-00 00:00:00", "soon", "2024-xx-08 10:00:00", "2024-03-08", "99999999999-01-01 00:00:00"}) {
        EXPECT_FALSE(DateTime::getDateFromTimestamp(text)) << text;
        EXPECT_FALSE(DateTime::getDateFromUtcTimestamp(text)) << text;
    }
    EXPECT_EQ(DateTime::getStringWithFormat(std::nullopt, "H:mm"), "");
}

TEST(DateTime, PatternsFollowTheCurrentLocale)
{
    const QDateTime moment({2024, 3, 8}, {9, 5});
    // Russian applies before any locale is chosen, and the month takes the form used after a day.
    EXPECT_EQ(DateTime::getStringWithFormat(moment, "EE, d MMMM"), "пт, 8 марта");
    LocalesManager::shared().setCurrent("en_US");
    EXPECT_EQ(DateTime::getStringWithFormat(moment, "EE, d MMMM yyyy, H:mm"), "Fri, 8 March 2024, 9:05");
}

TEST(DateTime, ClockTextsAndSeconds)
{
    // "09:30" is 9 * 3600 + 30 * 60. A part that is no number counts as 0, so "09:30:15" keeps
    // just its hours, because "30:15" isn't one. A missing separator or an overflow gives 0 for
    // the whole.
    const std::pair<const char *, int> texts[] = {{"09:30", 34'200},    {"24:00", 86'400}, {"0930", 0},
                                                  {"09:30:15", 32'400}, {"x:30", 1800},    {"2000000000:00", 0}};
    for (const auto &[text, seconds] : texts)
        EXPECT_EQ(DateTime::timeInSeconds(text), seconds) << text;

    // 90'061.5 is a day, an hour, a minute and 1.5 seconds. The clock text leaves out the day and
    // cuts the fraction.
    EXPECT_EQ(DateTime::getDaysFromSeconds(90'061.5), 1);
    EXPECT_EQ(DateTime::getHHMMSSFromSeconds(90'061.5), "01:01:01");
    // Seconds are cut, not rounded, so 3599 doesn't become 01:00.
    EXPECT_EQ(DateTime::getHHMMFromSeconds(3599), "00:59");
    // A full day shows as 00:00, since days are counted separately.
    EXPECT_EQ(DateTime::getHHMMFromSeconds(86'400), "00:00");
    EXPECT_EQ(DateTime::getHHMMFromSeconds(NAN), "00:00");
    EXPECT_EQ(DateTime::getDaysFromSeconds(1e300), 0);

    EXPECT_EQ(DateTime::timeInSeconds("09.30", "."), 34'200);
    EXPECT_EQ(DateTime::timeInSeconds("09:30", "."), 0);
    EXPECT_EQ(DateTime::getMinutesFromHHMM("09:30"), 570);
    EXPECT_EQ(DateTime::getSecondsFromHHMM("09:30"), 34'200);
    // Pads to two digits but doesn't shorten longer numbers.
    const std::pair<int, const char *> padded[] = {{0, "00"}, {7, "07"}, {10, "10"}, {123, "123"}};
    for (const auto &[value, text] : padded)
        EXPECT_EQ(DateTime::toString(value), text);
}

TEST(DateTime, AClockTextMovesByTheOffsetWithoutWrapping)
{
    // The offset is in minutes. Hours may leave the range of a day, and minutes stay positive:
    // 00:30 less an hour is -30 minutes, written as hour -1 plus 30. Anything but two digits, a
    // colon and two digits gives an empty text.
    const struct {
        const char *text;
        int offset;
        const char *moved;
    } cases[] = {
        {"09:30", 180, "12:30"}, {"23:30", 60, "24:30"}, {"00:30", -60, "-1:30"}, {"10:05", -5, "10:00"},
        {"9:30", 0, ""},         {"09:30:00", 0, ""},    {"09.30", 0, ""},        {"", 0, ""},
    };
    for (const auto &row : cases)
        EXPECT_EQ(DateTime::getHHMMfromUTCHHMM(row.text, row.offset), row.moved) << row.text;
}

TEST(StringFormatter, APhoneNumberFillsTheMaskAsFarAsItsDigitsGo)
{
    // The mask's own 7 is a place for a digit too, so a number starting with 8 shows +8. Surplus
    // digits are dropped, and the text ends at the last digit filled in, without the bracket that
    // would follow. Digits of other scripts don't count.
    const std::pair<const char *, const char *> cases[] = {{"79161234567", "+7 (916) 123-45-67"},
                                                           {"8 916 123 45 67 99", "+8 (916) 123-45-67"},
                                                           {"+7 (916) 123-", "+7 (916) 123"},
                                                           {"7916", "+7 (916"},
                                                           {"+ (٣x", ""}};
    for (const auto &[phone, shown] : cases)
        EXPECT_EQ(StringFormatter::getPhoneNumberWithFormat(phone, "+7 (xxx) xxx-xx-xx"), shown);
    EXPECT_EQ(StringFormatter::getPlusPhoneNumber("+7 (916) 123-45-67"), "+79161234567");
}

TEST(StringFormatter, OnlyTheFirstPlaceholderIsFilled)
{
    EXPECT_EQ(StringFormatter::replaceFirst("%v of %v", "%v", "12"), "12 of %v");
    EXPECT_EQ(StringFormatter::replaceFirst("none", "%v", "12"), "none");
}

TEST(WebAddress, AQueryItemJoinsTheQueryThatAnAddressHas)
{
    // The item follows an existing query with & and goes before the fragment. The escaped %26 must
    // stay as it is, or it would split the value of key.
    const std::pair<QString, QString> cases[] = {
        {"https://a.test/menu.zip", "https://a.test/menu.zip?time=5"},
        {"https://a.test/menu.zip?key=x%26y", "https://a.test/menu.zip?key=x%26y&time=5"},
        {"https://a.test/page?a=1#part", "https://a.test/page?a=1&time=5#part"},
    };
    for (const auto &[address, expected] : cases)
        EXPECT_EQ(WebAddress::withQueryItem(address, "time=5"), expected) << address.toStdString();
}

TEST(To, RoundsHalfAwayFromZero)
{
    // As a double, 1.005 lies slightly below its decimal value, and 1.005 * 100 rounds to 100, so
    // plain scaling would give 1. What isn't finite becomes 0.
    const std::pair<double, double> cases[] = {{0.125, 0.13},    {-0.125, -0.13}, {1.005, 1.01}, {1.0049, 1},
                                               {0.1 + 0.2, 0.3}, {NAN, 0},        {INFINITY, 0}};
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(To::fixed2(value), rounded) << value;
    EXPECT_EQ(To::fixed1(1.26), 1.3);
    // -0 equals 0 in a comparison, so the sign has to be checked separately.
    EXPECT_FALSE(std::signbit(To::fixed2(-0.001)));
}

TEST(To, AnglesAndTheRemainderOfTheOpeningHours)
{
    EXPECT_DOUBLE_EQ(To::radians(180), M_PI);
    EXPECT_DOUBLE_EQ(To::degrees(M_PI / 2), 90);
    EXPECT_DOUBLE_EQ(mMath::deg2rad(90), M_PI / 2);
    // The result is whole, and a value below the divisor keeps its sign: -3 stays -3 instead of
    // becoming 4. A divisor of 0 is allowed and gives 0 for 5.
    const std::tuple<double, double, int> cases[] = {{9, 7, 2},    {14, 7, 0}, {-3, 7, -3}, {6, 7, 6},
                                                     {12.5, 7, 5}, {5, 0, 0},  {-3, 0, -3}};
    for (const auto &[value, divisor, rest] : cases)
        EXPECT_EQ(mMath::mod(value, divisor), rest) << value << " mod " << divisor;
}

TEST(AppVersion, PartsCompareAsNumbers)
{
    EXPECT_EQ(AppVersion::compare("3.26.0", "3.26.x"), 0);
    // As text, "9" would sort after "10".
    EXPECT_EQ(AppVersion::compare("3.9.5", "3.10.0"), -1);
    EXPECT_EQ(AppVersion::compare("4.0.0", "3.26.0"), 1);
    // A different number of parts has a result of its own, apart from the -1 for an older version.
    EXPECT_EQ(AppVersion::compare("3.26", "3.26.0"), -2);
}

TEST(SHA, DigestsUtf8AsLowerCaseHex)
{
    // The input isn't ASCII, so the digest depends on the encoding: in UTF-8 these four letters
    // are eight bytes.
    EXPECT_EQ(SHA::getSHA256("борщ"), "d4dcca0e1d43471fddbf402c78cd525502207a147133e631b14e4132ad8512af");
}

} // namespace
