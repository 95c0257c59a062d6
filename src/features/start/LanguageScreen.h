#pragma once

#include "core/LocalesManager.h"
#include "domain/place/OwnerInfoModel.h"
#include "ui/navigation/StackScreen.h"

/// The choice among the holder's languages, at start or from the drawer. It reports "LOCALE" with the chosen
/// `MLanguage` as the item and leaves applying it to the root.
class LanguageScreen : public StackScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QStringList names READ names CONSTANT)
    /// In the language that was current when the screen was made, also while a new one takes over as it leaves.
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    Q_PROPERTY(QString buttonText MEMBER m_buttonText CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)

public:
    LanguageScreen();

    QStringList names() const;
    Q_INVOKABLE void apply();

signals:
    void selectedIndexChanged();

private:
    QList<MLanguage> m_languages;
    QString m_text = translate("SCREEN_LANGUAGE_TEXT");
    QString m_buttonText = translate("POPUP_PLACES_BUTTON");
    int m_selectedIndex = 0;
};
