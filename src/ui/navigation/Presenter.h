#pragma once

#include "core/CustomEvent.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

/// The C++ half of a screen, tab or popup: it holds the state and names the QML view that draws it.
/// The view's root item declares `required property <ThisClass> presenter`.
class Presenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator and the popup layer")

public:
    /// `view` is the module's last name and the file in it, such as "Cart/CartView" or "Ui/popups/AlertView".
    Presenter(Screens::Id id, const QString &view, QObject *parent = nullptr);

    Screens::Id id() const { return m_id; }
    QUrl viewUrl() const { return m_viewUrl; }

    /// Reports an intent to whoever listens, under this presenter's id.
    void send(Operations::Operation operation, const QVariant &item = {}, const QVariant &value = {});

signals:
    void reported(const CustomEvent &event);

private:
    Screens::Id m_id;
    QUrl m_viewUrl;
};
