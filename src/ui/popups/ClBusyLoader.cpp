#include "ui/popups/ClBusyLoader.h"

#include "core/LocalesManager.h"
#include "ui/popups/BusyPopup.h"
#include "ui/popups/PopupLayer.h"

void ClBusyLoader::request(const RequestModel &envelope)
{
    m_requests.append({envelope.uid, "LOADER_" + envelope.service + '_' + envelope.method});
    commitData();
}

void ClBusyLoader::removeRequestById(const QString &uid)
{
    const auto found = std::ranges::find(m_requests, uid, &Pending::uid);
    if (found == m_requests.end())
        return;
    m_requests.erase(found);
    commitData();
}

bool ClBusyLoader::contains(const QString &uid) const
{
    return std::ranges::find(m_requests, uid, &Pending::uid) != m_requests.end();
}

void ClBusyLoader::commitData()
{
    // A popup that has closed lives on until the event loop deletes it, but cannot come back.
    const bool isOpen = PopupLayer::shared().popups().contains(m_popup.data());
    if (m_requests.isEmpty()) {
        if (isOpen)
            m_popup->hide();
        return;
    }
    if (!isOpen)
        m_popup = PopupLayer::open<BusyPopup>();
    else if (m_popup->isClosing())
        m_popup->show();
    m_popup->setCaption(translate(m_requests.first().captionKey));
}
