#pragma once

#include "ui/navigation/Presenter.h"
#include "ui/navigation/Tween.h"
#include "ui/popups/PopupStyle.h"

/// The base of every popup, drawer, toast and dialog; `PopupLayer::open` shows one. It reports "DESTROY" once its exit
/// has ended, whatever closed it, and is then deleted.
class BasePopup : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(bool isModal READ isModal CONSTANT)
    Q_PROPERTY(QString overlayPicture READ overlayPicture CONSTANT)
    Q_PROPERTY(bool isClosing READ isClosing NOTIFY moved)
    Q_PROPERTY(double opacity READ opacity NOTIFY moved)
    Q_PROPERTY(double overlayOpacity READ overlayOpacity NOTIFY moved)
    /// How far the popup is from its place, in parts of the way to the edge that it slides from.
    Q_PROPERTY(QPointF shift READ shift NOTIFY moved)
    /// Written by the popup's frame, for a view that limits its height to a part of the stage.
    Q_PROPERTY(double stageHeight MEMBER m_stageHeight NOTIFY stageHeightChanged)

public:
    BasePopup(Screens::Id id, const QString &view, PopupStyle style);

    /// Starts the entrance; during the exit, it turns the popup back.
    void show();
    /// Starts the exit. From then on the popup takes no input.
    Q_INVOKABLE void hide();
    /// The device back key, while this is the top popup.
    virtual void this_backHandler() { hide(); }
    /// Whether the back key, given to this popup, can close one. False for those that keep it to themselves.
    virtual bool answersBackKey() const { return true; }
    Q_INVOKABLE void tapOutside();

    bool isModal() const { return m_style.isModal; }
    bool liesUnder() const { return m_style.liesUnder; }
    bool isClosing() const { return m_isClosing; }
    /// Whether it stands still in its place.
    bool isAtRest() const { return !m_isClosing && m_presence.value() == 1; }
    double stageHeight() const { return m_stageHeight; }

    QString overlayPicture() const { return m_style.overlayPicture; }
    double opacity() const;
    double overlayOpacity() const { return m_style.dim * (m_style.dimming ? m_dimming : m_presence).value(); }
    QPointF shift() const;
    Q_INVOKABLE QRectF place(double stageWidth, double stageHeight, double contentWidth, double contentHeight) const;

signals:
    void moved();
    void closed();
    void stageHeightChanged();

protected:
    /// Starts the exit for an answer. False when it is under way already: then the answer must not be given.
    bool beginClosing();
    /// Closes the popup with this answer. Only the first answer counts.
    void finish(Operations::Operation operation, const QVariant &item = {}, const QVariant &value = {});
    /// The last thing that the popup does.
    virtual void reportClosed() { send(Operations::DESTROY); }

private:
    /// Reports the end once both the popup and its overlay have gone.
    void onArrived();

    PopupStyle m_style;
    Tween m_presence;
    Tween m_dimming;
    double m_stageHeight = 0;
    bool m_isClosing = false;
    bool m_hasClosed = false;
    /// Counts the moves, so that a delayed entrance does not outlive the move that asked for it.
    int m_moves = 0;
};
