#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

/// One wheel of a picker: its rows, the run of them that may be chosen, and the selected one.
class PickerWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a picker")
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(double weight MEMBER m_weight CONSTANT)
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int firstAllowed MEMBER m_firstAllowed NOTIFY selectionChanged)
    Q_PROPERTY(int lastAllowed MEMBER m_lastAllowed NOTIFY selectionChanged)

public:
    /// The wheels of a picker share its width by their `weight`.
    PickerWheel(QStringList titles, QString name, double weight, QObject *parent);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList &titles);

    int selectedIndex() const { return m_selectedIndex; }
    void select(int index) { select(index, 0, static_cast<int>(m_titles.size()) - 1); }
    void select(int index, int firstAllowed, int lastAllowed);

signals:
    void titlesChanged();
    void selectionChanged();
    /// The guest has brought this row under the mark. The picker decides what becomes selected.
    void turned(int index);

private:
    QStringList m_titles;
    QString m_name;
    double m_weight;
    int m_selectedIndex = 0;
    int m_firstAllowed = 0;
    int m_lastAllowed = 0;
};
