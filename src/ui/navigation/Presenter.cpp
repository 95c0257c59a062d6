/*
 * Gives a presenter its id and view address, and stamps that id on the intents it sends.
 */
#include "ui/navigation/Presenter.h"

#include <QQmlEngine>

Presenter::Presenter(Screens::Id id, const QString &view, QObject *parent)
    : QObject(parent), m_id(id), m_viewUrl("qrc:/qt/qml/Zorvik/" + view + ".qml")
{
    // Keeps the QML engine from deleting the object.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Presenter::send(Operations::Operation operation, const QVariant &item, const QVariant &value)
{
    emit reported({operation, m_id, item, value});
}
