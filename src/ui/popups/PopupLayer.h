#pragma once

#include "ui/lists/RowModel.h"
#include "ui/popups/BasePopup.h"

/// The open popups, oldest first. There is one layer; whoever owns the window makes it.
class PopupLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Main")
    Q_PROPERTY(RowModel *frames READ frames CONSTANT)
    Q_PROPERTY(BasePopup *topModal READ topModal NOTIFY popupsChanged)

public:
    explicit PopupLayer(QObject *parent = nullptr);
    ~PopupLayer() override;
    static PopupLayer &shared();

    /// Makes a popup and shows it. The layer owns it.
    template <typename Popup, typename... Arguments>
    static Popup *open(Arguments &&...arguments)
    {
        auto *popup = new Popup(std::forward<Arguments>(arguments)...);
        shared().add(popup);
        return popup;
    }

    /// The popups of one class that are not closing.
    template <typename Popup>
    static QList<Popup *> opened()
    {
        QList<Popup *> result;
        for (BasePopup *popup : shared().popups()) {
            if (auto *match = qobject_cast<Popup *>(popup); match && !match->isClosing())
                result.append(match);
        }
        return result;
    }

    const QList<BasePopup *> &popups() const { return m_popups; }
    bool hasModal() const { return topModal() != nullptr; }
    /// The popup that has the keyboard, if any.
    BasePopup *topModal() const;
    /// Gives the back key to the top popup. False when there is none to take it.
    bool pressBackKey();

    RowModel *frames() { return &m_frames; }

signals:
    void added(BasePopup *popup);
    void popupsChanged();

private:
    void add(BasePopup *popup);
    void updateFrames();

    QList<BasePopup *> m_popups;
    RowModel m_frames;
};
