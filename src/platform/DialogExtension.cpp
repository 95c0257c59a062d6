#include "platform/DialogExtension.h"

#include "platform/DeviceManager.h"

#include <algorithm>

namespace {

std::unique_ptr<DialogExtension> &installed()
{
    static auto extension = std::make_unique<DialogExtension>();
    return extension;
}

} // namespace

DialogExtension &DialogExtension::shared()
{
    return *installed();
}

// The list of activities belongs to the instance, so a replacement starts with an empty one, and
// references from an earlier `shared` call become invalid. On a desktop the argument is simply
// destroyed on return.
void DialogExtension::init(std::unique_ptr<DialogExtension> extension)
{
    if (DeviceManager::shared().isMobile())
        installed() = std::move(extension);
}

void DialogExtension::showAlert(const QString &title, const QString &message, const QString &cancelButton)
{
    showAlert({.title = title, .message = message, .cancelButton = cancelButton}, nullptr, {});
}

void DialogExtension::removeRequest(const MApiRequest &request)
{
    // An unknown uid leaves the list as it is.
    const auto entry = std::ranges::find(m_activities, request.uid, &MApiRequest::uid);
    if (entry != m_activities.end())
        m_activities.erase(entry);
}
