/*
 * Builds one kind of popup from either an alert or an action sheet and reports the pressed button.
 * Both constructors fill a single button list, which the button numbers in `isCancel` and `press`
 * index. Text typed into fields gathers in `m_values`, and `press` copies it into the answer.
 */
#include "ui/dialogs/ActionDialog.h"

namespace {

Qt::InputMethodHint hintFor(MAlertInput::KeyboardType keyboard)
{
    // `ImhPreferNumbers` only suggests digits, while the hints ending in `Only` restrict what can
    // be typed.
    switch (keyboard) {
    case MAlertInput::alert_keyboard_type_numbers_and_punctuation:
        return Qt::ImhPreferNumbers;
    case MAlertInput::alert_keyboard_type_phone_pad:
    case MAlertInput::alert_keyboard_type_phone:
        return Qt::ImhDialableCharactersOnly;
    case MAlertInput::alert_keyboard_type_url:
    case MAlertInput::alert_keyboard_type_web:
        return Qt::ImhUrlCharactersOnly;
    case MAlertInput::alert_keyboard_type_number:
        return Qt::ImhDigitsOnly;
    case MAlertInput::alert_keyboard_type_email:
        return Qt::ImhEmailCharactersOnly;
    case MAlertInput::alert_keyboard_type_decimal:
        return Qt::ImhFormattedNumbersOnly;
    default:
        return Qt::ImhNone;
    }
}

} // namespace

ActionDialog::ActionDialog(const AlertDialogOptions &alert)
    : BasePopup(Screens::NONE, "Ui/dialogs/AlertDialogView", PopupStyle::dialog(24)), m_title(alert.title),
      m_message(alert.message), m_buttons(alert.options), m_startsWithCancel(!alert.cancelButton.isEmpty())
{
    // Shifts the alert's options by one: the first of them becomes button 1.
    if (m_startsWithCancel)
        m_buttons.prepend({.label = alert.cancelButton, .style = MAlertAction::alert_style_cancel});

    Rows rows;
    for (const MAlertInput &input : alert.textfields) {
        rows.append(
            AlertFieldRow{input.text, input.prompt, input.isSecure, input.autoFocus, hintFor(input.keyboardType)});
        // Same order as the rows, so an untouched field answers with its initial text.
        m_values.append(input.text);
    }
    m_fields.setRows(rows);
}

ActionDialog::ActionDialog(const ActionSheetOptions &sheet)
    : BasePopup(Screens::NONE, "Ui/dialogs/ActionSheetView", PopupStyle::sheet()), m_title(sheet.title),
      m_message(sheet.message), m_buttons(sheet.actions)
{
}

QStringList ActionDialog::labels() const
{
    QStringList labels;
    for (const MAlertAction &button : m_buttons)
        labels.append(button.label);
    return labels;
}

// Goes by style alone, so a sheet action styled as cancel counts too, though it does send an
// answer.
bool ActionDialog::isCancel(int button) const
{
    return m_buttons.at(button).style == MAlertAction::alert_style_cancel;
}

void ActionDialog::press(int button)
{
    // `beginClosing` has to come first, or the alert's own cancel button would return without it.
    if (!beginClosing() || (m_startsWithCancel && button == 0))
        return;
    MAlertAction pressed = m_buttons.at(button);
    pressed.values = m_values;
    emit answered(pressed);
}
