#include "ui/navigation/ViewHost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>

void ViewHost::setPresenter(Presenter *presenter)
{
    if (presenter == m_presenter)
        return;
    m_presenter = presenter;
    if (isComponentComplete())
        createView();
    emit presenterChanged();
}

void ViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    createView();
}

void ViewHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_view)
        m_view->setSize(newGeometry.size());
}

void ViewHost::createView()
{
    if (m_view) {
        // The old view may be the one whose tap is being handled.
        m_view->setVisible(false);
        m_view->deleteLater();
        m_view = nullptr;
    }
    if (!m_presenter)
        return;

    QQmlEngine *engine = qmlEngine(this);
    QQmlComponent component(engine, m_presenter->viewUrl());
    auto *view = qobject_cast<QQuickItem *>(component.beginCreate(engine->rootContext()));
    if (!view) {
        qmlWarning(this, component.errors());
        return;
    }
    view->setParent(this);
    view->setParentItem(this);
    view->setSize(size());
    component.setInitialProperties(view, {{"presenter", QVariant::fromValue(m_presenter.data())}});
    component.completeCreate();
    if (component.isError())
        qmlWarning(this, component.errors());

    m_view = view;
    connect(m_presenter, &QObject::destroyed, view, [view] { delete view; });
    connect(view, &QQuickItem::implicitWidthChanged, this, &ViewHost::takeImplicitSize);
    connect(view, &QQuickItem::implicitHeightChanged, this, &ViewHost::takeImplicitSize);
    takeImplicitSize();
}

void ViewHost::takeImplicitSize()
{
    if (m_view)
        setImplicitSize(m_view->implicitWidth(), m_view->implicitHeight());
}
