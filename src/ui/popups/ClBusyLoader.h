#pragma once

#include "api/BusyLoader.h"

#include <QList>
#include <QPointer>
#include <QString>

class BusyPopup;

/// Keeps the busy popup open for as long as a registered request is pending, under the caption of the oldest.
class ClBusyLoader : public BusyLoader {
public:
    void request(const RequestModel &envelope) override;
    void removeRequestById(const QString &uid) override;
    bool contains(const QString &uid) const;

private:
    struct Pending {
        QString uid;
        QString captionKey;
    };

    void commitData();

    QList<Pending> m_requests;
    QPointer<BusyPopup> m_popup;
};
