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
    /// The pending requests, oldest first.
    const QList<RequestModel> &requests() const { return m_requests; }

private:
    void commitData();

    QList<RequestModel> m_requests;
    QPointer<BusyPopup> m_popup;
};
