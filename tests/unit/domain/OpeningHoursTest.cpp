/*
 * Turns short texts of weekly opening hours into account data and checks the answers drawn from
 * them: whether a point or a delivery type is open, the merged hours of a day, and the rows that
 * sum up a week. Data goes in through Place::setOwnerInfo and Place::setData; PointsWorktime then
 * answers for single points and Place mostly for delivery types. Both work on shared state, so new
 * data must replace whatever was derived from the data before it.
 */
#include "domain/place/Place.h"
#include "domain/place/PointsWorktime.h"
#include "support/TestSupport.h"

using testing::ElementsAre;

namespace {

// The numbers serve three ends: days of January 2024, Qt's weekday numbers, and keys into the week
// that getWorktimeFor returns.
enum Day { Mon = 1, Tue, Wed, Thu, Fri, Sat, Sun };

QDateTime at(Day day, const char *time)
{
    // 1 January 2024 was a Monday, so the day number is also the date.
    return {QDate(2024, 1, day), QTime::fromString(time, "HH:mm")};
}

/// Sets account data with courier points 1, 2 and so on. A week is written from Monday on, such as
/// "10:00-22:00 - 18:00-02:00"; "-" and the days left out are closed.
void setPoints(const QStringList &weeks, int shiftMinutes = 0)
{
    QJsonArray points;
    for (const QString &week : weeks) {
        QJsonArray days;
        // The stored week begins with Sunday, the written one with Monday: Sunday reads word 6 and
        // Monday word 0. Words beyond the end come back empty.
        for (const Day day : {Sun, Mon, Tue, Wed, Thu, Fri, Sat}) {
            const QString hours = week.split(' ').value(day - Mon);
            // "-" has one character and a missing day none, so only a real pair of times counts as
            // working.
            days.append(QJsonObject{{"isWorking", hours.size() > 1}, {"from", hours.left(5)}, {"to", hours.right(5)}});
        }
        // The size is read before the point is added, so ids start at 1.
        points.append(QJsonObject{{"id", points.size() + 1}, {"isDeliveryPoint", true}, {"worktime", days}});
    }
    Place::setOwnerInfo({.jsonVersion = 2});
    Place::setData(QJsonObject{{"points", points}, {"settings", QJsonObject{{"SHOW_ORDERS_TIME_UTC", shiftMinutes}}}});
}

// From midnight to midnight stands for a whole open day. The trailing space only adds an eighth,
// empty word that is never read.
const QString kAlways = QString("00:00-00:00 ").repeated(7);

} // namespace

TEST(OpeningHours, OnePointAndItsDeliveryType)
{
    // A point is closed at the exact minutes of opening and closing, while its type is open at
    // both. The shift is added to the time asked about, and only for points: with 180 minutes,
    // 07:01 counts as 10:01 and the point is open, whereas the type still sees 07:01. Hours past
    // midnight belong to the day they began on, so 18:00-02:00 on Monday covers Tuesday 01:00 but
    // not Sunday 01:00.
    const struct {
        QString week;
        int shiftMinutes;
        Day day;
        const char *time;
        bool isPointOpen, isTypeOpen;
    } cases[] = {
        {"10:00-22:00", 0, Mon, "09:59", false, false},
        {"10:00-22:00", 0, Mon, "10:00", false, true},
        {"10:00-22:00", 0, Mon, "10:01", true, true},
        {"10:00-22:00", 0, Mon, "22:00", false, true},
        {"10:00-22:00", 0, Tue, "12:00", false, false},
        {"10:00-22:00", 180, Mon, "07:01", true, false},
        {"10:00-22:00", 180, Mon, "19:00", false, true},
        {"18:00-02:00", 0, Mon, "23:59", true, true},
        {"18:00-02:00", 0, Tue, "01:00", true, true},
        {"18:00-02:00", 0, Sun, "01:00", false, false},
        {"- - - - - 18:00-02:00", 0, Sun, "01:00", true, true},
        {"18:00-00:00", 0, Tue, "00:00", false, true},
        {"18:00-00:00", 0, Tue, "00:01", false, false},
        {"18:00-00:00", 0, Mon, "00:00", false, false},
        {kAlways, 0, Wed, "00:00", false, true},
        {kAlways, 0, Wed, "00:01", true, true},
        {kAlways, 180, Wed, "23:00", true, true},
        {kAlways, -120, Wed, "01:00", true, true},
        // A shift that moves a closing across midnight, or an opening before it, keeps the hours that it shifts.
        {QString("18:00-02:00 ").repeated(7), 180, Mon, "22:59", true, true},
        {QString("18:00-02:00 ").repeated(7), 180, Mon, "23:30", false, true},
        {QString("10:00-23:00 ").repeated(7), -120, Tue, "00:30", true, false},
        {QString("01:00-10:00 ").repeated(7), 180, Mon, "23:00", true, false},
        {QString("01:00-10:00 ").repeated(7), 180, Mon, "07:30", false, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        setPoints({row.week}, row.shiftMinutes);
        const QDateTime date = at(row.day, row.time);
        // No point has the id 0, yet it must give the same answer as the only point there is.
        for (const int pointId : {1, 0})
            EXPECT_EQ(PointsWorktime::shared().isWorking(pointId, date, date.time().hour(), date.time().minute()),
                      row.isPointOpen);
        EXPECT_EQ(Place::isWorking(1, date), row.isTypeOpen);
    }
}

TEST(OpeningHours, MergedHoursAreTheUnionOfThePoints)
{
    // Overlapping and touching hours merge, so 10-14, 14-18 and 18-22 become one interval, while a
    // gap keeps two, sorted by start. Hours over midnight are split between days: Tuesday gets
    // 00:00-02:00 from Monday's evening, and its own evening ends at 00:00.
    const struct {
        QStringList weeks;
        Day day;
        QString text;
    } cases[] = {
        {{"10:00-20:00", "12:00-23:00"}, Mon, "10:00-23:00"},
        {{"10:00-23:00", "12:00-13:00"}, Mon, "10:00-23:00"},
        {{"18:00-22:00", "10:00-14:00"}, Mon, "10:00-14:00, 18:00-22:00"},
        {{"18:00-22:00", "10:00-14:00", "14:00-18:00"}, Mon, "10:00-22:00"},
        {{"- 12:00-15:00", "18:00-02:00 18:00-02:00"}, Tue, "00:00-02:00, 12:00-15:00, 18:00-00:00"},
        {{"18:00-00:00"}, Mon, "18:00-00:00"},
    };
    for (const auto &row : cases) {
        setPoints(row.weeks);
        EXPECT_EQ(Place::getPlaceDayWorkTimeString(1, at(row.day, "12:00")), row.text);
        EXPECT_EQ(Place::isHoliday(1, at(row.day, "12:00")), row.text.isEmpty());
    }

    // 16:00 lies in the gap between the two points, so the type must not be taken as open from the
    // first opening to the last closing.
    setPoints({"10:00-14:00", "18:00-22:00"});
    EXPECT_FALSE(Place::isWorking(1, at(Mon, "16:00")));
    // getWorktimeFor takes a point id and not a type, so the hours of point 2 are absent.
    // Intervals are in seconds from midnight.
    EXPECT_THAT(Place::getWorktimeFor(1)[Mon], ElementsAre(WorkInterval{10 * 3600, 14 * 3600}));

    // The moment of a midnight closing belongs to the next day and is told like any other interval.
    setPoints({"18:00-00:00"});
    EXPECT_EQ(Place::getPlaceDayWorkTimeString(1, at(Tue, "12:00")), "00:00-00:00");
}

TEST(OpeningHours, EachPointsWeekIsDerivedOnceForTheDataInHand)
{
    setPoints({"10:00-14:00"});
    EXPECT_THAT(Place::getWorktimeFor(1)[Mon], ElementsAre(WorkInterval{10 * 3600, 14 * 3600}));
    EXPECT_TRUE(Place::getWorktimeFor(2).isEmpty());

    // Point 1 exists in both sets of data with different hours; a week remembered from the first
    // set would show here.
    setPoints({"18:00-22:00", "10:00-12:00"});
    EXPECT_THAT(Place::getWorktimeFor(1)[Mon], ElementsAre(WorkInterval{18 * 3600, 22 * 3600}));
    EXPECT_THAT(Place::getWorktimeFor(2)[Mon], ElementsAre(WorkInterval{10 * 3600, 12 * 3600}));
}

TEST(OpeningHours, ADayThatIsNoRecordIsClosed)
{
    Place::setOwnerInfo({.jsonVersion = 2});
    // Position 0 is Sunday, so the one proper record is Monday's. The number 1 must count as true
    // in it.
    Place::setData(jsonOf(R"({"points": [{"id": 1, "isDeliveryPoint": 1, "worktime": [
        null, {"isWorking": 1, "from": "10:00", "to": "22:00"}, false, 3, "10:00", [], {}]}]})"));

    EXPECT_TRUE(Place::isWorking(1, at(Mon, "12:00")));
    EXPECT_FALSE(Place::isWorking(1, at(Tue, "12:00")));
    EXPECT_TRUE(Place::isHoliday(1, at(Sun, "12:00")));
    EXPECT_TRUE(PointsWorktime::shared().isWorking(1, at(Mon, "12:00"), 12));
    // The six closed days form a single row ending with Sunday, although Sunday comes first in the
    // data.
    EXPECT_EQ(PointsWorktime::shared().items()[1].worktime,
              (QList<WorktimeRow>{{"worktime_monday", "10:00 - 22:00"},
                                  {"worktime_tuesday-worktime_sunday", "worktime_closed"}}));
}

TEST(OpeningHours, WithoutHoursATypeIsAlwaysOpenAndAPointNever)
{
    Place::setOwnerInfo({.jsonVersion = 2});
    // The list holds one day instead of seven and must count as no hours at all. Read as a Sunday
    // from midnight to midnight, it would make the point open at the time asked below.
    Place::setData(jsonOf(R"({"points": [
        {"id": 1, "isSelfPoint": 1, "worktime": [{"isWorking": true, "from": "00:00", "to": "00:00"}]}]})"));

    EXPECT_TRUE(Place::isWorking(2, at(Sun, "12:00")));
    EXPECT_FALSE(Place::isHoliday(2, at(Sun, "12:00")));
    EXPECT_FALSE(PointsWorktime::shared().isWorking(1, at(Sun, "12:00"), 12));
    EXPECT_TRUE(PointsWorktime::shared().items()[1].worktime.isEmpty());
}

TEST(OpeningHours, DaysWithTheSameHoursShareARow)
{
    // A run of three or more equal days is joined by a dash, a run of two by a comma, and a single
    // day stands alone. A week that is open throughout or closed throughout shrinks to one row
    // with a flag and no day names.
    const std::pair<QString, QList<WorktimeRow>> cases[] = {
        {kAlways, {{.text = "worktime24/7", .is24per7 = true}}},
        {"-", {{.text = "worktime_closed", .isClosed = true}}},
        {QString("10:00-22:00 ").repeated(7), {{"worktime_monday-worktime_sunday", "10:00 - 22:00"}}},
        {QString("10:00-22:00 ").repeated(4) + "11:00-23:00",
         {{"worktime_monday-worktime_thursday", "10:00 - 22:00"},
          {"worktime_friday", "11:00 - 23:00"},
          {"worktime_saturday,worktime_sunday", "worktime_closed"}}},
    };
    for (const auto &[week, rows] : cases) {
        setPoints({week});
        EXPECT_EQ(PointsWorktime::shared().items()[1].worktime, rows) << week.toStdString();
    }
}

TEST(OpeningHours, BusySlotsCoverTheirEndButNotTheirStart)
{
    // The second record has a start without a date and must add no slots; otherwise keys between
    // 720 and 780 would appear.
    const QJsonArray busy{jsonOf(R"({"from": "2020-01-01 10:00:00", "to": "2020-01-01 11:00:00"})"),
                          jsonOf(R"({"from": "12:00", "to": "2020-01-01 13:00:00"})")};

    // Keys are minutes of the day: 615 is 10:15 and 660 is 11:00. The start, 600, is not busy.
    EXPECT_THAT(Place::getOrderBusyTime(busy, 15).keys(), ElementsAre(615, 630, 645, 660));
    EXPECT_EQ(Place::getOrderBusyTime(busy, 15)[615].toTimestampTime, "11:00");
    // A step of 0 could never get from start to end, so it has to give an empty result.
    EXPECT_TRUE(Place::getOrderBusyTime(busy, 0).isEmpty());
}
