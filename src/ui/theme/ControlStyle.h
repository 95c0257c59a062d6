#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The textures of a control's states. A state without one shows that of the nearest plainer state.
struct StateTextures {
    QString up{};
    QString down{};
    QString disabled{};
    QString selected{};
    QString selectedDown{};
    QString selectedDisabled{};
};

/// The look of a button, a toggle, a tab, a check box or a text input.
struct ControlStyle {
    Q_GADGET
    QML_VALUE_TYPE(controlStyle)
    Q_PROPERTY(bool fadesOutEarly MEMBER fadesOutEarly CONSTANT)
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    Q_PROPERTY(int padding MEMBER padding CONSTANT)
    Q_PROPERTY(int verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(bool wraps MEMBER wraps CONSTANT)
    Q_PROPERTY(QString format MEMBER format CONSTANT)
    Q_PROPERTY(QString promptFormat MEMBER promptFormat CONSTANT)
    Q_PROPERTY(QColor iconTint MEMBER iconTint CONSTANT)
    Q_PROPERTY(bool hasDisabledLook READ hasDisabledLook CONSTANT)

public:
    static ControlStyle ofButton(const QString &styleName);
    static ControlStyle ofCheck(const QString &styleName);
    static ControlStyle ofInput(const QString &styleName);

    Q_INVOKABLE QString textureFor(bool enabled, bool down, bool selected) const;
    Q_INVOKABLE QString formatFor(bool selected) const;
    bool hasDisabledLook() const { return !textures.disabled.isEmpty(); }

    StateTextures textures{};
    /// Whether the texture that is left fades with an ease-out curve, in place of an ease-in one.
    bool fadesOutEarly = false;
    /// The least size; a label may need more.
    int width = 0;
    int height = 0;
    int padding = 0;
    int verticalPadding = 0;
    bool wraps = false;
    /// The style name of the label. Without one the control shows no label.
    QString format{};
    QString selectedFormat{};
    QString promptFormat{};
    QColor iconTint{};
};
