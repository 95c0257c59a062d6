#pragma once

#include "features/feedback/FeedbackField.h"
#include "ui/navigation/BaseScreen.h"

/// The form on which the guest writes to the restaurant. It stays, with all that was typed, until the server has
/// accepted the message; each commit fills phone and name from the login and the profile anew.
class FeedbackScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(FeedbackField *phone READ phone CONSTANT)
    Q_PROPERTY(FeedbackField *name READ name CONSTANT)
    Q_PROPERTY(FeedbackField *subject READ subject CONSTANT)
    Q_PROPERTY(FeedbackField *message READ message CONSTANT)
    Q_PROPERTY(QString phoneMask READ phoneMask CONSTANT)
    Q_PROPERTY(int longestName MEMBER kLongestName CONSTANT)
    Q_PROPERTY(int longestMessage MEMBER kLongestMessage CONSTANT)
    Q_PROPERTY(QString counter READ counter NOTIFY counterChanged)

public:
    FeedbackScreen();

    FeedbackField *phone() { return &m_phone; }
    FeedbackField *name() { return &m_name; }
    FeedbackField *subject() { return &m_subject; }
    FeedbackField *message() { return &m_message; }
    static QString phoneMask();
    QString counter() const;

    Q_INVOKABLE void apply();
    Q_INVOKABLE void openPolicy();
    void api_eventHandler(const ApiEvent &event) override;

signals:
    void counterChanged();

protected:
    void commitData() override;

private:
    static constexpr int kLongestName = 50;
    static constexpr int kLongestMessage = 1000;

    FeedbackField m_phone;
    FeedbackField m_name;
    FeedbackField m_subject;
    FeedbackField m_message;
};
