/*
 * Turns a guest's message or order review into the JSON record of a request.
 */
#include "api/Messages.h"

#include <QJsonArray>

QJsonObject FeedbackMessage::toJson() const
{
    return {{"phone", phone}, {"name", name}, {"title", title}, {"text", text}};
}

QJsonObject OrderReview::toJson() const
{
    // Answers keep their positions, so an unrated one goes out as 0.
    QJsonObject record{
        {"order", order},
        {"answers", QJsonArray{answers[0], answers[1], answers[2]}},
        {"comment", comment},
    };
    if (!photo.isEmpty())
        record.insert("camera", QString::fromLatin1(photo.toBase64()));
    return record;
}
