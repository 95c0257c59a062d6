/*
 * Drives the app's own dialogs as a user would, by taps, typing, drags and wheel turns, and checks
 * what reaches the callers. The helpers open a picker through DialogExtension and collect each
 * answer in m_answers, so a missing answer counts as much as a given one. A fixed clock and time
 * zone make the date results repeatable. The last test uses no dialogs on screen and checks only
 * the list of running requests.
 */
#include "PopupsFixture.h"

#include "platform/DialogExtension.h"
#include "platform/ShareExtension.h"
#include "platform/simulated/SimulatedDevice.h"
#include "support/TestSupport.h"
#include "ui/dialogs/OwnDialogs.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

class Dialogs : public PopupsFixture {
protected:
    void SetUp() override
    {
        // In the POSIX form the sign is reversed: MSK-3 lies three hours ahead of UTC. Local
        // midnight is therefore 21:00 UTC of the day before.
        qputenv("TZ", "MSK-3");
        setClock(at("2024-01-31T12:00:20"));
        PopupsFixture::SetUp();
        // The dialogs are a phone's; the stage stays the desktop's.
        ASSERT_TRUE(SimulatedDevice::select("android"));
        // Has to run while the phone is selected, between the two switches, since the device
        // decides which dialogs are used.
        installOwnDialogs();
        ASSERT_TRUE(SimulatedDevice::select("desktop"));
    }

    void showPersons(int currentIndex, QObject *context)
    {
        const PickerColumn persons{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10+"}, currentIndex};
        DialogExtension::shared().showPicker(
            {"Persons", {persons}, "OK", "Cancel"}, context, [this, context](const QString &text, int index) {
                // The caller's object name goes in front, so answers to different callers can be
                // told apart; m_caller has no name and adds nothing.
                m_answers += context->objectName() + text + '@' + QString::number(index);
            });
        settle();
    }

    void showDateTime(DateTimeOptions options)
    {
        options.acceptLabel = "OK";
        options.cancelLabel = "Cancel";
        DialogExtension::shared().showDateTime(options, &m_caller, [this](const DateTimeChoice &choice) {
            m_answers += choice.date.toString("yyyy-MM-dd HH:mm");
            m_choice = choice;
        });
        settle();
    }

    /// Turns the wheel at `x` by the mouse wheel.
    void turn(int x, int rows)
    {
        for (int row = 0; row < std::abs(rows); ++row)
            wheel({x, placeOf("OK").top() - 120}, {0, rows > 0 ? -120 : 120});
    }

    void press(const QString &button)
    {
        tapOn(button);
        settle();
    }

    QObject m_caller;
    QStringList m_answers;
    DateTimeChoice m_choice;
};

// Horizontal places of the wheels. In the date picker they turn day, month and year; in the time
// picker the left one turns the hours.
constexpr int kLeft = 50;
constexpr int kMiddle = 170;
constexpr int kRight = 300;

} // namespace

TEST_F(Dialogs, AnAlertAnswersWithTheOptionAndItsFieldsButNotForCancel)
{
    const AlertDialogOptions alert{"Title",
                                   "Message",
                                   "Close",
                                   {{.label = "One", .index = 1}, {.label = "Two", .index = 2}},
                                   {{.text = "kept"}, {.autoFocus = true}}};
    for (const QString button : {"Close", "Two"}) {
        DialogExtension::shared().showAlert(alert, &m_caller, [this](const MAlertAction &pressed) {
            m_answers += QString::number(pressed.index) + ':' + pressed.values.join(',');
        });
        settle();
        type("typed");
        press(button);
    }
    // Closing gave no answer, so one entry is left. The values keep the order of the fields: the
    // first keeps its preset text, and the typed text went to the second, which had the focus.
    EXPECT_THAT(m_answers, ElementsAre("2:kept,typed"));
}

TEST_F(Dialogs, AnActionSheetAnswersWithTheChosenAction)
{
    for (const bool chooses : {false, true}) {
        DialogExtension::shared().showActionSheet({"Title", "", {{.label = "One"}, {.label = "Two"}}}, &m_caller,
                                                  [this](const MAlertAction &pressed) { m_answers += pressed.label; });
        settle();
        // The first round taps outside the sheet, which closes it without an answer.
        tap(chooses ? placeOf("Two").center() : kOverlay);
        settle();
    }
    EXPECT_THAT(m_answers, ElementsAre("Two"));
}

TEST_F(Dialogs, EachPickerAnswersItsOwnCallerWhileThatLives)
{
    QObject other;
    other.setObjectName("other ");
    auto leaving = std::make_unique<QObject>();
    showPersons(-1, &other);
    showPersons(7, &m_caller);
    showPersons(3, leaving.get());

    // The newest picker lies on top. When its caller goes it must close by itself, or the taps
    // below would hit it.
    leaving.reset();
    settle();
    tapOn("10+");
    press("OK");
    press("OK");
    showPersons(2, &m_caller);
    press("Cancel");

    // The pickers are answered from the top down, so the later caller comes first. The index of -1
    // in the first picker falls back to row 0.
    EXPECT_THAT(m_answers, ElementsAre("10+@9", "other 1@0"));
    EXPECT_THAT(m_layer.popups(), IsEmpty());
}

TEST_F(Dialogs, AcceptingTakesTheRowOfAWheelThatStillTurns)
{
    showPersons(0, &m_caller);
    const QPoint from = placeOf("3").center();
    drag(from, from - QPoint(0, 150));
    // Pressed without waiting for the wheel to stop. Where it stands then depends on timing, so
    // the test asks only that it left the first row.
    press("OK");
    ASSERT_EQ(m_answers.size(), 1);
    EXPECT_NE(m_answers[0], "1@0");
}

TEST_F(Dialogs, TheDatePickerKeepsToRealDaysWithinItsLimits)
{
    showDateTime({});
    turn(kMiddle, 1);
    press("OK");
    // 31 January plus one month has no such day and becomes 29 February, the last in 2024. The
    // string is its local midnight, given in UTC.
    EXPECT_EQ(m_choice.string, "2024-02-28 21:00:00");
    EXPECT_EQ(m_choice.value, at("2024-02-28T21:00:00Z").toMSecsSinceEpoch());

    const DateTimeOptions limited{
        .earliest = at("2024-03-10T18:00:00"), .latest = at("2025-01-05T09:00:00"), .date = QDate(2024, 3, 12)};
    // From 12 March 2024, five days or one month back pass the earliest day and give 10 March,
    // while one year on passes the latest and gives 5 January 2025.
    for (const auto &[x, rows] : {std::pair{kLeft, -5}, {kMiddle, -1}, {kRight, 1}}) {
        showDateTime(limited);
        turn(x, rows);
        press("OK");
    }
    EXPECT_THAT(m_answers, ElementsAre("2024-02-29 00:00", "2024-03-10 00:00", "2024-03-10 00:00", "2025-01-05 00:00"));
}

TEST_F(Dialogs, TheTimePickerAnswersOnItsPresetDayWithinItsLimits)
{
    const struct {
        const char *earliest;
        int hoursTurned;
        QStringList answers;
    } cases[] = {
        {"2024-02-01T12:30:20", 1, {"2024-02-02 15:10"}},  {"2024-02-01T12:30:20", -3, {"2024-02-02 11:10"}},
        {"2024-02-02T12:30:20", -3, {"2024-02-02 12:31"}}, {"2024-02-02T16:00:00", 0, {"2024-02-02 16:00"}},
        {"2024-02-02T12:30:20", 9, {"2024-02-02 20:05"}},  {"2024-02-02T23:59:30", 0, {}},
    };
    // The preset is 14:10. Three hours back is 11:10, which stands when the earliest time is a day
    // before, but becomes 12:31 when it is 12:30:20 that day, rounded up to a whole minute. Nine
    // hours on, 23:10, becomes the latest, 20:05. An earliest time after the latest leaves nothing
    // to answer.
    for (const auto &[earliest, hoursTurned, answers] : cases) {
        showDateTime({.mode = DateTimeOptions::mode_time,
                      .earliest = at(earliest),
                      .latest = at("2024-02-02T20:05:00"),
                      .date = QDate(2024, 2, 2),
                      .time = QTime(14, 10)});
        turn(kLeft, hoursTurned);
        press("OK");
        // The exchange empties the list, so each case starts without the answers of the one
        // before.
        EXPECT_EQ(std::exchange(m_answers, {}), answers) << earliest << ' ' << hoursTurned;
    }
}

TEST_F(Dialogs, OnlyASimulatedPhoneSharesByCopying)
{
    EXPECT_FALSE(ShareExtension::shared().isSupported());
    SimulatedDevice::select("android");
    ASSERT_TRUE(ShareExtension::shared().isSupported());

    ShareExtension::shared().share("Join me");
    settle();
    EXPECT_TRUE(label("Join me"));
    tapOn("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Join me");
}

TEST(DialogActivities, AnEntryIsDroppedByItsUidOnce)
{
    DialogExtension &dialogs = DialogExtension::shared();
    const MApiRequest first("S", "M", "1"), again("S", "Other", "1"), made("S", "M", "", "send");
    EXPECT_FALSE(made.uid.isEmpty());
    EXPECT_NE(made.uid, MApiRequest("S", "M").uid);
    EXPECT_EQ(made.action, "send");

    for (const MApiRequest &request : {first, again, made})
        dialogs.showActivity(request);
    // Only the uid is compared, as service and method differ here. Of the two entries with uid 1
    // just the first goes, which leaves "Other" at the front.
    dialogs.removeRequest(MApiRequest("", "", "1"));
    ASSERT_EQ(dialogs.activities().size(), 2);
    EXPECT_EQ(dialogs.activities().first().method, "Other");
    dialogs.removeRequests();
    EXPECT_TRUE(dialogs.activities().isEmpty());
}
