#pragma once

#include "ui/popups/BasePopup.h"

#include <QStringList>

/// The photos of one point over the darkened stage, one to a page. A tap closes it.
class GalleryPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QStringList pictures MEMBER m_pictures CONSTANT)
    Q_PROPERTY(int page MEMBER m_page NOTIFY pageChanged)

public:
    GalleryPopup(QStringList pictures, int page);

signals:
    void pageChanged();

private:
    QStringList m_pictures;
    int m_page;
};
