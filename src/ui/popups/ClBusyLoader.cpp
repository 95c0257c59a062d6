/*
 * Brings the popup in line with the list of pending requests after each change: an empty list
 * hides it, any other opens or revives it and captions it from the first entry.
 */
#include "ui/popups/ClBusyLoader.h"

#include "core/LocalesManager.h"
#include "ui/popups/BusyPopup.h"
#include "ui/popups/PopupLayer.h"

void ClBusyLoader::request(const RequestModel &envelope)
{
    m_requests.append(envelope);
    commitData();
}

void ClBusyLoader::removeRequestById(const QString &uid)
{
    // An unknown uid removes nothing; of duplicates only the first goes.
    if (const auto found = std::ranges::find(m_requests, uid, &RequestModel::uid); found != m_requests.end())
        m_requests.erase(found);
    commitData();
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
    // A popup that is still closing is shown again, not replaced.
    if (!isOpen)
        m_popup = PopupLayer::open<BusyPopup>();
    else if (m_popup->isClosing())
        m_popup->show();
    const RequestModel &oldest = m_requests.first();
    m_popup->setCaption(translate("LOADER_" + oldest.service + '_' + oldest.method));
}
