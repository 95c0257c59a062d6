/*
 * Rewrites the input's text at each validation and accepts whatever results; a phone mask takes
 * precedence over `digitsOnly`.
 */
#include "ui/controls/InputFilter.h"

#include "core/StringFormatter.h"

InputFilter::InputFilter(QObject *parent) : QValidator(parent)
{
    connect(this, &InputFilter::rulesChanged, this, &QValidator::changed);
}

QValidator::State InputFilter::validate(QString &text, int &caret) const
{
    if (!m_phoneMask.isEmpty()) {
        text = StringFormatter::getPhoneNumberWithFormat(text, m_phoneMask);
        caret = static_cast<int>(text.size());
    } else if (m_digitsOnly) {
        // Needs the old text: for "12-34" with the caret at 4, "12-3" leaves three digits, so it
        // moves to 3.
        caret = static_cast<int>(StringFormatter::getNumberString(text.left(caret)).size());
        text = StringFormatter::getNumberString(text);
    }
    return Acceptable;
}
