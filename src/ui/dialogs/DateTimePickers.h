#pragma once

#include "platform/DialogRecords.h"
#include "ui/dialogs/PickerPopup.h"

/// Wheels for the day, the month and the year. A date beyond the limits turns back to the nearest allowed one.
class DatePicker : public PickerPopup {
    Q_OBJECT

public:
    explicit DatePicker(const DateTimeOptions &options);

    void turn(int wheel, int row) override;

signals:
    void answered(const DateTimeChoice &choice);

protected:
    void answer() override;

private:
    void moveTo(int year, int month, int day);

    QDate m_first;
    QDate m_last;
    QDate m_date;
    QTime m_time;
};

/// Wheels for the hour and the minute of one day. A time beyond the limits turns back to the nearest allowed one; when
/// the limits leave nothing of the day, there is no answer.
class TimePicker : public PickerPopup {
    Q_OBJECT

public:
    explicit TimePicker(const DateTimeOptions &options);

    void turn(int wheel, int row) override;

signals:
    void answered(const DateTimeChoice &choice);

protected:
    void answer() override;

private:
    void moveTo(int hour, int minute);

    QDate m_day;
    /// These three count minutes from midnight.
    int m_first;
    int m_last;
    int m_time = 0;
};
