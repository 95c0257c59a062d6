#pragma once

#include "ui/navigation/Presenter.h"

#include <QVariantMap>

struct ApiEvent;

/// A screen on the navigator's stack. Only the top one exists: a covered screen is released, and going back makes a
/// new one from the same `data` and from the `screenProperties` that the old one left.
class StackScreen : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool isBuilt READ isBuilt NOTIFY built)

public:
    using Presenter::Presenter;

    /// Called once by the navigator, before the view exists.
    void start(const QVariant &data, const QVariantMap &restoredProperties);

    /// What the screen was pushed with. Setting it commits.
    const QVariant &data() const { return m_data; }
    void setData(const QVariant &data);

    /// False until the first `commitData` has run.
    bool isBuilt() const { return m_isBuilt; }
    /// Runs `commitData`, unless the screen is still waiting for its first.
    void refresh();

    /// The state to keep while another screen covers this one.
    QVariantMap getDataForRestored() { return m_isBuilt ? screenProperties() : m_restoredProperties; }
    /// Every reply that arrives while the screen is active, after the reply router has handled it.
    virtual void api_eventHandler(const ApiEvent &) {}
    virtual void pressBackKey() {}
    virtual void pressMenuKey() {}

signals:
    void built();
    /// After every `commitData` that the navigator or a handler asked for.
    void committed();

protected:
    /// Set-up that needs `data`, such as the title.
    virtual void initialize() {}
    /// Brings what is shown in line with `data` and the stores.
    virtual void commitData() {}
    /// What `restoredProperties` will hold when the guest comes back.
    virtual QVariantMap screenProperties() { return {}; }
    /// Applies `restoredProperties`. Runs once, after the first `commitData`, and only on the way back.
    virtual void restoreProperties() {}

    const QVariantMap &restoredProperties() const { return m_restoredProperties; }
    /// For the constructor of a screen with a long list: the first `commitData` waits until it has slid in.
    void fillLate() { m_fillsLate = true; }

private:
    void build();

    QVariant m_data;
    QVariantMap m_restoredProperties;
    bool m_fillsLate = false;
    bool m_isBuilt = false;
};
