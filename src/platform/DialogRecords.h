#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

#include <optional>

/// A button of an alert or an action sheet.
struct MAlertAction {
    enum Style { alert_style_cancel = 1, alert_style_positive = 3, alert_style_neutral = 4 };

    QString label;
    Style style = alert_style_neutral;
    /// The caller's own marks, by which it knows the pressed button.
    int index = 0;
    QString action;
    /// In an answer: what the alert's text fields held.
    QStringList values;
};

/// A text field of an alert.
struct MAlertInput {
    enum KeyboardType {
        alert_keyboard_type_default,
        alert_keyboard_type_numbers_and_punctuation,
        alert_keyboard_type_phone_pad,
        alert_keyboard_type_url,
        alert_keyboard_type_number,
        alert_keyboard_type_phone,
        alert_keyboard_type_name_phone,
        alert_keyboard_type_email,
        alert_keyboard_type_decimal,
        alert_keyboard_type_twitter,
        alert_keyboard_type_web,
    };

    QString text;
    QString prompt;
    bool isSecure = false;
    KeyboardType keyboardType = alert_keyboard_type_default;
    bool autoFocus = false;
};

/// An entry of the dialogs' activity list.
struct MApiRequest {
    /// A new uid when none is given.
    MApiRequest(QString service, QString method, QString uid = {}, QString action = {});

    QString uid;
    QString service;
    QString method;
    QString action;
    QJsonObject data;
};

struct AlertDialogOptions {
    QString title;
    QString message;
    QString cancelButton;
    QList<MAlertAction> options;
    QList<MAlertInput> textfields;
};

struct ActionSheetOptions {
    QString title;
    QString message;
    QList<MAlertAction> actions;
};

/// One wheel of a picker.
struct PickerColumn {
    QStringList items;
    /// The first row stands in for an index that no row has.
    int currentIndex = 0;
    QString name;
};

struct PickerOptions {
    QString title;
    QList<PickerColumn> columns;
    QString acceptLabel;
    QString cancelLabel;
};

struct DateTimeOptions {
    enum Mode { mode_date, mode_time };

    Mode mode = mode_date;
    QString title;
    QString acceptLabel;
    QString cancelLabel;
    /// A date picker goes by the limits' days, a time picker by their minutes.
    std::optional<QDateTime> earliest;
    std::optional<QDateTime> latest;
    /// Where the wheels start; today when there is none. A time picker answers on this day.
    std::optional<QDate> date;
    /// Without it a time picker starts at the present time, and a date picker answers with the start of the day.
    std::optional<QTime> time;
};

/// The answer of a date or time picker.
struct DateTimeChoice {
    static DateTimeChoice of(const QDateTime &moment);

    /// In local time.
    QDateTime date;
    /// Milliseconds since 1970 UTC.
    qint64 value = 0;
    /// The UTC wire text.
    QString string;
};
