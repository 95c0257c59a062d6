#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The sizes that screens share, in points, with the device's safe-area insets.
class Sizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int z MEMBER z CONSTANT)
    Q_PROPERTY(int area MEMBER area CONSTANT)
    Q_PROPERTY(int appbar MEMBER appbar CONSTANT)
    Q_PROPERTY(int button_df MEMBER button_df CONSTANT)
    Q_PROPERTY(int button_lg MEMBER button_lg CONSTANT)
    Q_PROPERTY(int button_sm MEMBER button_sm CONSTANT)
    Q_PROPERTY(int input_df MEMBER input_df CONSTANT)
    Q_PROPERTY(int input_lg MEMBER input_lg CONSTANT)
    Q_PROPERTY(int tabbar MEMBER tabbar CONSTANT)
    Q_PROPERTY(int bottom READ bottom NOTIFY insetsChanged)
    Q_PROPERTY(int statusbar READ statusbar NOTIFY insetsChanged)
    Q_PROPERTY(int header READ header NOTIFY insetsChanged)

public:
    explicit Sizes(QObject *parent = nullptr);

    /// How far a card's shadow reaches beyond the card.
    static constexpr int z = 3;
    static constexpr int area = 144;
    static constexpr int appbar = 48;
    static constexpr int button_df = 40;
    static constexpr int button_lg = 50;
    static constexpr int button_sm = 34;
    static constexpr int input_df = 40;
    static constexpr int input_lg = 50;
    static constexpr int tabbar = 40;

    /// Read from the application extension each time: 0 until it knows the device, and the bindings follow it.
    static int bottom();
    static int statusbar();
    static int header() { return appbar + statusbar(); }

signals:
    void insetsChanged();
};
