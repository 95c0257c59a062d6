#pragma once

#include "ui/popups/BasePopup.h"

#include <QHash>
#include <QImage>

#include <array>
#include <optional>

struct ApiEvent;

/// Three ratings, a comment and a photo for one order. It sends the review and closes at once; until the server has
/// accepted it, opening the review of that order again brings it back.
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
    static void forgetDraft(int orderId) { m_unaccepted.remove(orderId); }
    static void forgetDrafts() { m_unaccepted.clear(); }

    explicit OrderReviewPopup(int orderId);

    QString title() const;
    QVariantList answers() const { return QVariantList(m_draft.answers.begin(), m_draft.answers.end()); }
    QString comment() const { return m_draft.comment; }
    void setComment(const QString &comment);
    static int maximumLength() { return 1000; }
    QString counter() const;
    QVariant photo() const { return m_draft.photo; }
    bool hasPhoto() const { return !m_draft.photo.isNull(); }

    Q_INVOKABLE void rate(int line, int stars);
    Q_INVOKABLE void addPhoto();
    Q_INVOKABLE void removePhoto() { setPhoto({}); }
    Q_INVOKABLE void submit();

signals:
    void changed();
    void photoChanged();

private:
    struct Draft {
        /// Food, delivery and operator; 0 for a line that was never touched.
        std::array<int, 3> answers{};
        QString comment;
        QImage photo;
    };

    void saveMedia(const QByteArray &file);
    void setPhoto(const QImage &photo);

    /// Kept until the server accepts the review: the popup closes as it sends, so a refused review would otherwise be
    /// lost with everything the guest wrote.
    static QHash<int, Draft> m_unaccepted;

    int m_orderId;
    Draft m_draft;
};
