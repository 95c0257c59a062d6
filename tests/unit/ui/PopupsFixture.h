#pragma once

#include "support/ControlsFixture.h"
#include "ui/popups/PopupLayer.h"

/// A phone's stage in English with the popup layer over a screen that logs its taps.
class PopupsFixture : public ControlsFixture {
protected:
    static constexpr QSize kStage{360, 640};
    static constexpr QPoint kOverlay{10, 10};

    void SetUp() override;

    /// Opens a popup, records what it reports and waits until it stands still.
    template <typename Popup, typename... Arguments>
    Popup *open(Arguments &&...arguments)
    {
        auto *popup = PopupLayer::open<Popup>(std::forward<Arguments>(arguments)...);
        QObject::connect(popup, &Popup::reported, [this](const CustomEvent &event) { m_events.append(event); });
        settle();
        return popup;
    }

    /// Waits until every popup has come to rest or gone.
    void settle();
    QList<Operations::Operation> operations() const;

    /// The topmost visible label with this text, or null.
    QQuickItem *label(const QString &text) const;
    QRect placeOf(const QString &text) const;
    void tapOn(const QString &text) { tap(placeOf(text).center()); }

    PopupLayer m_layer;
    QList<CustomEvent> m_events;
};
