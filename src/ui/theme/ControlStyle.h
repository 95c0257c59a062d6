#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What a control shows in each of its states. A state without a value shows that of the nearest plainer state.
template <typename Value>
struct StateValues {
    Value up{};
    Value down{};
    Value disabled{};
    Value selected{};
    Value selectedDown{};
    Value selectedDisabled{};

    const Value &at(bool enabled, bool down, bool selected) const;
};
using StateTextures = StateValues<QString>;
/// An invalid colour leaves the texture as it was drawn.
using StateColors = StateValues<QColor>;

/// The look of a button, a toggle, a tab, a check box or a text input.
struct ControlStyle {
    Q_GADGET
    QML_VALUE_TYPE(controlStyle)
    Q_PROPERTY(bool fadesOutEarly MEMBER fadesOutEarly CONSTANT)
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    Q_PROPERTY(int padding MEMBER padding CONSTANT)
    Q_PROPERTY(int topPadding MEMBER topPadding CONSTANT)
    Q_PROPERTY(int bottomPadding MEMBER bottomPadding CONSTANT)
    Q_PROPERTY(int labelRaise MEMBER labelRaise CONSTANT)
    Q_PROPERTY(bool wraps MEMBER wraps CONSTANT)
    Q_PROPERTY(QString format MEMBER format CONSTANT)
    Q_PROPERTY(QString promptFormat MEMBER promptFormat CONSTANT)
    Q_PROPERTY(QColor iconTint MEMBER iconTint CONSTANT)
    Q_PROPERTY(bool isToggle READ isToggle CONSTANT)
    Q_PROPERTY(bool tweensColor MEMBER tweensColor CONSTANT)

public:
    static ControlStyle ofButton(const QString &styleName);
    static ControlStyle ofCheck(const QString &styleName);
    static ControlStyle ofInput(const QString &styleName);

    Q_INVOKABLE QString textureFor(bool enabled, bool down, bool selected) const;
    /// The tint of the skin in a state.
    Q_INVOKABLE QColor colorFor(bool enabled, bool down, bool selected) const;
    Q_INVOKABLE QString formatFor(bool selected) const;
    /// A toggle or a tab, which shows whether it is selected.
    bool isToggle() const { return !selectedFormat.isEmpty(); }

    StateTextures textures{};
    StateColors colors{};
    /// Whether the skin reaches a new state's colour over a while, in place of at once.
    bool tweensColor = false;
    /// Whether the texture that is left fades with an ease-out curve, in place of an ease-in one.
    bool fadesOutEarly = false;
    /// The least size; a label may need more.
    int width = 0;
    int height = 0;
    /// On the left and the right.
    int padding = 0;
    int topPadding = 0;
    int bottomPadding = 0;
    /// How far the label is drawn above its place.
    int labelRaise = 0;
    bool wraps = false;
    /// The style name of the label. Without one the control shows no label.
    QString format{};
    QString selectedFormat{};
    QString promptFormat{};
    QColor iconTint{};
};
