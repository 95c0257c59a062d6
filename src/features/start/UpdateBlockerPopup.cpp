/*
 * Builds the texts and buttons of the version notice. `labels` and `press` share one rule that
 * must stay the same in both: the download button comes first and exists only with an `m_appUrl`,
 * and the close button is last.
 */
#include "features/start/UpdateBlockerPopup.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "platform/LinkOpener.h"

namespace {

PopupStyle blockerStyle()
{
    PopupStyle style = PopupStyle::dialog(16);
    style.overlayPicture = "splash";
    return style;
}

} // namespace

UpdateBlockerPopup::UpdateBlockerPopup(QString titleKey, QString textKey, QString appUrl, QString appMinVersion)
    : BasePopup(Screens::POPUP_UPDATE_BLOCKER, "Start/UpdateBlockerView", blockerStyle()), m_title(std::move(titleKey)),
      m_text(std::move(textKey)), m_appUrl(std::move(appUrl)), m_appMinVersion(std::move(appMinVersion))
{
}

QString UpdateBlockerPopup::title() const
{
    // The version goes in after translation, because the placeholder stands in the translated text
    // and not in the key.
    return StringFormatter::replaceFirst(translate(m_title), Config::pattern_version, m_appMinVersion);
}

QString UpdateBlockerPopup::text() const
{
    return translate(m_text);
}

QStringList UpdateBlockerPopup::labels() const
{
    QStringList result;
    if (!m_appUrl.isEmpty())
        result.append(translate("SCREEN_UPDATE_BLOCKER_BUTTON_DOWNLOAD"));
    return result << translate("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY");
}

void UpdateBlockerPopup::press(int index)
{
    // With a link, 0 opens it and leaves the popup standing, and 1 closes. Without one, the close
    // button itself has index 0.
    if (index == 0 && !m_appUrl.isEmpty())
        LinkOpener::open(m_appUrl);
    else
        hide();
}
