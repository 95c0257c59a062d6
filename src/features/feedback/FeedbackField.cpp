/*
 * Both ways to change the text emit `changed`, but only `edit` clears the error mark; `setText`
 * leaves it as it was.
 */
#include "features/feedback/FeedbackField.h"

void FeedbackField::edit(const QString &text)
{
    m_text = text;
    m_error = false;
    emit changed();
}

void FeedbackField::setText(const QString &text)
{
    m_text = text;
    emit changed();
}

void FeedbackField::markError()
{
    m_error = true;
    emit changed();
}
