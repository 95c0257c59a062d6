/*
 * Checks how RowModel turns one list of rows into another: which steps it signals, what it
 * refreshes, and what happens when a new list is asked for in the middle of a change. Lists are
 * written as strings of letters, so both the input and the outcome are easy to read. Fixed cases
 * pin down the exact steps, and a random test then looks only at the final rows.
 * QAbstractItemModelTester watches each change and ends the run if the signals and the contents of
 * the model disagree.
 */
#include "ui/lists/RowModel.h"

#include "support/Seed.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>

namespace {

// Each letter is a row; its upper case is the same row with another record.
Rows rowsOf(const QString &letters)
{
    Rows rows;
    for (const QChar letter : letters) {
        Row row;
        // The type is the same for both cases of a letter and the record is not, so "b" and "B"
        // are one row before and after a change.
        row.type = letter.toLower();
        row.record = QString(letter);
        rows.append(row);
    }
    return rows;
}

QString lettersOf(const RowModel &model)
{
    QString letters;
    for (const Row &row : model.rows())
        letters += row.ready().toString();
    return letters;
}

QString randomLetters(QRandomGenerator &random)
{
    // Few letters on purpose: with up to eight drawn from seven, repeated rows and changed records
    // turn up often.
    static const QString kLetters = QStringLiteral("aAbBcCd");
    QString letters;
    for (int length = random.bounded(9); length > 0; --length)
        letters += kLetters[random.bounded(kLetters.size())];
    return letters;
}

// The step runs inside the model's signal, while the setRows() that sent it has not yet returned.
void onEveryStep(RowModel &model, const std::function<void()> &step)
{
    QObject::connect(&model, &RowModel::rowsInserted, step);
    QObject::connect(&model, &RowModel::rowsRemoved, step);
    QObject::connect(&model, &RowModel::dataChanged, step);
}

/// A record that counts its refreshes.
struct Refreshed {
    static constexpr auto kType = "refreshed";

    int times = 0;

    void updateData() { ++times; }
    bool operator==(const Refreshed &) const = default;
};

} // namespace

TEST(RowModel, TouchesOnlyTheRowsThatChanged)
{
    const struct {
        const char *before;
        const char *after;
        const char *steps;
    } cases[] = {
        {"abc", "abc", ""},       {"abc", "aBc", "~1"},     {"abcde", "ace", "-1-2"},
        {"ace", "abcde", "+1+3"}, {"axc", "ayC", "-1+1~2"}, {"aabb", "abb", "-1"},
        {"abc", "cab", "+0-3"},   {"", "abc", "+0"},        {"abc", "", "-0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.after);
        RowModel model;
        model.setRows(rowsOf(c.before));
        // Attached after the first setRows(), as are the connections below, so only the change
        // under test is watched.
        const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QString steps;
        QObject::connect(&model, &RowModel::rowsInserted, [&](auto, int row) { steps += '+' + QString::number(row); });
        QObject::connect(&model, &RowModel::rowsRemoved, [&](auto, int row) { steps += '-' + QString::number(row); });
        QObject::connect(&model, &RowModel::dataChanged, [&](auto at) { steps += '~' + QString::number(at.row()); });

        model.setRows(rowsOf(c.after));

        EXPECT_EQ(lettersOf(model), c.after);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(RowModel, RefreshesInPlaceOnlyTheRowsThatHaveAViewAndRefreshThemselves)
{
    RowModel model;
    Rows rows = rowsOf("ab");
    // The rows are now a, a refreshing one, b and another refreshing one, at 0 to 3.
    rows.insert(1, Refreshed{});
    rows.append(Refreshed{});
    model.setRows(rows);
    // A view that has made rows 0 to 2, and names one that has gone.
    QObject::connect(&model, &RowModel::shownRowsWanted, [&] {
        // The model asks by signal and the view answers by setting this property. Row 9 does not
        // exist and must be passed over.
        model.setProperty("shownRows", QVariant::fromValue(QList<int>{0, 1, 2, 9}));
    });
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<int> changed;
    QObject::connect(&model, &RowModel::dataChanged, [&](auto at) { changed << at.row(); });

    model.updateData();
    model.updateData();

    // One change for each of the two updates. Rows 0 and 2 are shown but cannot refresh
    // themselves, and row 3 can but is not shown.
    EXPECT_EQ(changed, QList<int>({1, 1}));
    EXPECT_EQ(model.rows()[1].record.value<Refreshed>().times, 2);
    EXPECT_EQ(model.rows()[3].record.value<Refreshed>().times, 0);
    EXPECT_EQ(model.rows()[0].record.toString(), "a");
    // A view made later for the row away shows it as it is then.
    EXPECT_EQ(model.data(model.index(3), RowModel::RecordRole).value<Refreshed>().times, 1);
}

// A view made or destroyed by a change can ask for another one from inside it, as a popup does whose exit ends there.
TEST(RowModel, AChangeAskedForDuringAChangeFollowsIt)
{
    const struct {
        const char *before;
        const char *after;
        const char *meanwhile;
    } cases[] = {
        {"ab", "abc", "a"},  {"abc", "b", "abcd"}, {"", "ab", ""},      {"abcd", "ad", "Ad"},
        {"a", "bca", "cba"}, {"abc", "", "ca"},    {"aab", "aba", "b"}, {"abc", "dabc", "dabc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.after << ", meanwhile " << c.meanwhile);
        RowModel model;
        model.setRows(rowsOf(c.before));
        const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        bool asked = false;
        const auto askAgain = [&] {
            // Asks at the first step only. The steps of the second change come here as well and
            // would otherwise ask again without end.
            if (!std::exchange(asked, true))
                model.setRows(rowsOf(c.meanwhile));
        };
        onEveryStep(model, askAgain);

        model.setRows(rowsOf(c.after));

        // Guards the case itself: if a pair caused no step, nothing would have been asked in
        // between.
        EXPECT_TRUE(asked);
        // From "ab" to "abc" with "a" asked for at the insertion, the model must end with "a": the
        // later request wins, though it was made inside the earlier one.
        EXPECT_EQ(lettersOf(model), c.meanwhile);
    }
}

TEST(RowModel, EndsWithExactlyTheRowsAskedForLast)
{
    QRandomGenerator random(Seed::value());
    for (int round = Seed::rounds(500); round > 0; --round) {
        const QString before = randomLetters(random);
        const QString after = randomLetters(random);
        QStringList meanwhile;
        // None, one or two further lists.
        for (int asks = random.bounded(3); asks > 0; --asks)
            meanwhile << randomLetters(random);
        SCOPED_TRACE(qPrintable(before + " to " + after + ", meanwhile " + meanwhile.join(" ")));

        RowModel model;
        model.setRows(rowsOf(before));
        const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // A copy to use up, while meanwhile stays whole for the check at the end.
        QStringList asks = meanwhile;
        const auto askAgain = [&] {
            if (!asks.isEmpty() && random.bounded(2) == 0)
                model.setRows(rowsOf(asks.takeFirst()));
        };
        onEveryStep(model, askAgain);

        model.setRows(rowsOf(after));

        // The number of lists really asked for. If one of two was taken, the model must hold
        // meanwhile[0]; if none was, it must hold after.
        const qsizetype asked = meanwhile.size() - asks.size();
        EXPECT_EQ(lettersOf(model), asked == 0 ? after : meanwhile[asked - 1]);
        EXPECT_EQ(model.count(), model.rowCount());
    }
}
