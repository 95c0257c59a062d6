#pragma once

#include "support/TestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

/// Shows a piece of QML in a window and operates it with input events. Any warning fails the test.
class ControlsFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// `body` becomes the inside of a white item with the id `root` and a list `log` for what its controls report.
    void show(const QByteArray &body, QSize size = {360, 400});

    /// The value of an expression in which the ids of the shown QML are in scope.
    QVariant eval(const QString &expression) const;
    QString logged() const { return eval("log.join('|')").toString(); }
    [[nodiscard]] bool becomes(const QString &condition) const;

    void tap(QPoint at);
    void drag(QPoint from, QPoint to);
    void swipe(QPoint from, QPoint to);
    void wheel(QPoint at, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase);
    void type(const QString &text);
    QColor colorAt(QPoint at);

    /// Hands over the warnings so far, which then do not fail the test.
    static QStringList takeWarnings();

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};
