#pragma once

#include "ui/navigation/Presenter.h"

#include <QPointer>
#include <QQuickItem>

/// Shows the view of a presenter at the host's size, and takes its implicit size from that view.
class ViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Presenter *presenter READ presenter WRITE setPresenter NOTIFY presenterChanged)

public:
    using QQuickItem::QQuickItem;

    Presenter *presenter() const { return m_presenter; }
    void setPresenter(Presenter *presenter);

signals:
    void presenterChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void createView();
    void takeImplicitSize();

    QPointer<Presenter> m_presenter;
    QPointer<QQuickItem> m_view;
};
