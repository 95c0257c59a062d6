#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct ClientModel;

/// The contact card: the stored profile with the name being typed and the pending birthday over it.
class ProfileInfoFragment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the info tab")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString birthday READ birthday NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool isChanged READ isChanged NOTIFY changed)

public:
    using QObject::QObject;

    QString name() const;
    static QString phone();
    /// As the guest reads it; "" for none.
    QString birthday() const;
    static QString code();
    bool isChanged() const;

    /// Puts the stored name back; a picked birthday stays until it is saved, and until then an empty one takes the
    /// stored birthday.
    void commitData();

    Q_INVOKABLE void editName(const QString &name);
    Q_INVOKABLE void pickBirthday();
    Q_INVOKABLE void save() const;

signals:
    void changed();

private:
    ClientModel data() const;

    std::optional<QString> m_name;
    QString m_birthday;
};
