#pragma once

#include "ui/lists/RowModel.h"
#include "ui/navigation/Presenter.h"

/// One page of a `TabNavigator`, with a list as its body. What its rows ask for goes up to the screen that holds it.
class TabScreen : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a screen")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    /// False keeps the view unseen; it fades in when this turns true.
    Q_PROPERTY(bool isShown READ isShown NOTIFY shownChanged)

public:
    TabScreen(Screens::Id id, const QString &view, const ListLayout &layout = {});

    RowModel *rows() { return m_rows; }
    bool isShown() const { return m_isShown; }
    void setShown(bool isShown);

    /// Brings what is shown in line with the stores.
    virtual void commitData() = 0;

signals:
    void shownChanged();

protected:
    /// An intent from one of the rows. A tab overrides this to deal with its own and pass on the rest.
    virtual void perform(const CustomEvent &event) { emit reported(event); }

private:
    /// A child and no member, because the view is deleted only when the QObject goes, and needs its rows until then.
    RowModel *m_rows;
    bool m_isShown = true;
};
