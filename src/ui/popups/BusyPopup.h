#pragma once

#include "ui/popups/BasePopup.h"

/// What `ClBusyLoader` shows: a spinner and a caption that the guest cannot close.
class BusyPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by ClBusyLoader")
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)

public:
    BusyPopup();

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    void this_backHandler() override {}
    bool answersBackKey() const override { return false; }

signals:
    void captionChanged();

private:
    QString m_caption;
};
