#include "features/feedback/FeedbackField.h"

void FeedbackField::edit(const QString &text)
{
    m_typed = text;
    m_error = false;
    emit changed();
}

void FeedbackField::suggest(const QString &text)
{
    m_suggested = text;
    emit changed();
}

void FeedbackField::markError()
{
    m_error = true;
    emit changed();
}
