#pragma once

#include "platform/DialogRecords.h"
#include "ui/dialogs/PickerPopup.h"

/// A picker of texts. It answers with the row of its first wheel.
class ListPicker : public PickerPopup {
    Q_OBJECT

public:
    explicit ListPicker(const PickerOptions &options);

    void turn(int wheel, int row) override;

signals:
    void answered(const QString &text, int index);

protected:
    void answer() override;

private:
    QList<PickerWheel> m_columns;
};
