#pragma once

#include "ui/popups/BasePopup.h"

#include <QImage>

#include <array>
#include <optional>

struct ApiEvent;

/// Three ratings, a comment and a photo for one order. It sends the review and closes at once; every popup starts
/// empty.
class OrderReviewPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by openFor")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList answers READ answers NOTIFY changed)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY changed)
    Q_PROPERTY(int maximumLength READ maximumLength CONSTANT)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(QVariant photo READ photo NOTIFY photoChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)

public:
    static void openFor(int orderId);
    /// The order whose review this reply accepts, if it is such a reply.
    static std::optional<int> acceptedOrderOf(const ApiEvent &event);

    explicit OrderReviewPopup(int orderId);

    QString title() const;
    QVariantList answers() const { return QVariantList(m_review.answers.begin(), m_review.answers.end()); }
    QString comment() const { return m_review.comment; }
    void setComment(const QString &comment);
    static int maximumLength() { return 1000; }
    QString counter() const;
    QVariant photo() const { return m_review.photo; }
    bool hasPhoto() const { return !m_review.photo.isNull(); }

    Q_INVOKABLE void rate(int line, int stars);
    Q_INVOKABLE void addPhoto();
    Q_INVOKABLE void removePhoto() { setPhoto({}); }
    Q_INVOKABLE void submit();

signals:
    void changed();
    void photoChanged();

private:
    struct Review {
        /// Food, delivery and operator; 0 for a line that was never touched.
        std::array<int, 3> answers{};
        QString comment;
        QImage photo;
    };

    void saveMedia(const QByteArray &file);
    void setPhoto(const QImage &photo);

    int m_orderId;
    Review m_review;
};
