#include "ui/lists/RowModel.h"

#include "support/TestSupport.h"

#include <QAbstractItemModelTester>

namespace {

// Each letter is a row; its upper case is the same row with another record.
Rows rowsOf(const QString &letters)
{
    Rows rows;
    for (const QChar letter : letters) {
        Row row;
        row.type = letter.toLower();
        row.record = QString(letter);
        rows.append(row);
    }
    return rows;
}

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
        const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QString steps;
        QObject::connect(&model, &RowModel::rowsInserted, [&](auto, int row) { steps += '+' + QString::number(row); });
        QObject::connect(&model, &RowModel::rowsRemoved, [&](auto, int row) { steps += '-' + QString::number(row); });
        QObject::connect(&model, &RowModel::dataChanged, [&](auto at) { steps += '~' + QString::number(at.row()); });

        model.setRows(rowsOf(c.after));

        QString letters;
        for (const Row &row : model.rows())
            letters += row.record.toString();
        EXPECT_EQ(letters, c.after);
        EXPECT_EQ(steps, c.steps);
    }
}
