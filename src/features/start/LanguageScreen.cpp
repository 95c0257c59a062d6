/*
 * Offers the languages of `Place` and reports the chosen one. The selected index is the only link
 * between the names shown and `m_languages`, so both must keep the same order.
 */
#include "features/start/LanguageScreen.h"

#include "core/LocalesManager.h"
#include "domain/place/Place.h"

LanguageScreen::LanguageScreen() : StackScreen(Screens::LANGUAGE, "Start/LanguageView"), m_languages(Place::languages())
{
    const auto current = std::ranges::find(m_languages, LocalesManager::shared().current(), &MLanguage::code);
    // If the current language is not in the list, the index stays 0.
    if (current != m_languages.end())
        m_selectedIndex = static_cast<int>(current - m_languages.begin());
}

QStringList LanguageScreen::names() const
{
    QStringList result;
    for (const MLanguage &language : m_languages)
        result.append(language.name);
    return result;
}

void LanguageScreen::apply()
{
    send(Operations::LOCALE, QVariant::fromValue(m_languages.value(m_selectedIndex)));
}
