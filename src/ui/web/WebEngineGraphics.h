#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QtQml/qqml.h>

/// The web engine draws its pages in graphics contexts that share their textures with the window's. Asked for at the
/// start, Qt would make the context to share before the window, which loads the graphics driver before anything else
/// can happen. This makes it from the window's own context, when the first page is about to load.
class WebEngineGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Does nothing where the window draws without OpenGL, and after the first time.
    Q_INVOKABLE static void prepare(QQuickWindow *window);
};
