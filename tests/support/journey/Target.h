#pragma once

#include <QList>
#include <QString>

class QQuickItem;

/// Something on the screen as a guest would name it: by its text, or by its accessible name where it shows none.
class Target {
public:
    Target(QString text) : m_text(std::move(text)) {}
    Target(const char *text) : m_text(QString::fromUtf8(text)) {}

    /// By the text of a translation key in the current locale.
    static Target key(const QString &key);
    static Target containing(const QString &part);
    /// By the name of its QML or C++ type, such as "RatingBar".
    static Target ofType(const QString &type);

    /// Of several matches, the one in the same row as this text.
    Target near(const QString &text) const;
    /// Of several matches, counted from 0 in reading order.
    Target nth(int index) const;

    /// Null when `scope` holds no visible match. A match may be scrolled out of view.
    QQuickItem *findIn(QQuickItem *scope) const;
    QString description() const;

private:
    enum class Kind { Text, Key, Part, Type };

    Target(QString text, Kind kind) : m_text(std::move(text)), m_kind(kind) {}
    bool matches(const QQuickItem *item) const;
    QList<QQuickItem *> matchesIn(QQuickItem *scope) const;

    QString m_text;
    Kind m_kind = Kind::Text;
    QString m_near;
    int m_index = 0;
};

/// `scope` and everything visible in it, without the rows and pages that lists only keep ready.
QList<QQuickItem *> visibleItems(QQuickItem *scope);
/// What a label or an input shows; "" for any other item.
QString shownTextOf(const QQuickItem *item);
