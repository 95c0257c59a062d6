#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The translation table as a value, so that a binding which reads it depends on it.
struct Texts {
    Q_GADGET
    QML_VALUE_TYPE(texts)

public:
    Q_INVOKABLE QString of(const QString &key) const;
};

/// Translations for QML: a binding to `Tr.texts.of("KEY")` follows the locale and the table.
class Tr : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Texts texts READ texts NOTIFY textsChanged)

public:
    explicit Tr(QObject *parent = nullptr);

    Texts texts() const { return {}; }

signals:
    void textsChanged();
};
