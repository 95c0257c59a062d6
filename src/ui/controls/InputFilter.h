#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

/// Keeps an input's text to digits, or to a phone mask. It rewrites the text in place of refusing it, so a pasted
/// number with blanks and dashes is taken.
class InputFilter : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool digitsOnly MEMBER m_digitsOnly NOTIFY rulesChanged)
    Q_PROPERTY(QString phoneMask MEMBER m_phoneMask NOTIFY rulesChanged)

public:
    explicit InputFilter(QObject *parent = nullptr);

    State validate(QString &text, int &caret) const override;

signals:
    void rulesChanged();

private:
    bool m_digitsOnly = false;
    QString m_phoneMask;
};
