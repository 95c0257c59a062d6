#include "ui/web/WebEngineGraphics.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

// Exported by Qt but declared only in its private headers, which are not installed. The web engine takes the context
// that is set here, as it does the one that Qt makes at the start.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

void WebEngineGraphics::prepare(QQuickWindow *window)
{
    if (!window || QOpenGLContext::globalShareContext())
        return;
    QSGRendererInterface *renderer = window->rendererInterface();
    if (!renderer || renderer->graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    auto *windowContext =
        static_cast<QOpenGLContext *>(renderer->getResource(window, QSGRendererInterface::OpenGLContextResource));
    if (!windowContext)
        return;
    auto *shared = new QOpenGLContext(qApp);
    shared->setFormat(windowContext->format());
    shared->setShareContext(windowContext);
    if (!shared->create() || !QOpenGLContext::areSharing(shared, windowContext)) {
        delete shared;
        return;
    }
    qt_gl_set_global_share_context(shared);
}
