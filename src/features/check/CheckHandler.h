#pragma once

#include "ui/navigation/BaseHandler.h"

class CheckScreen;

/// Carries out what the guest does on the check screen.
class CheckHandler : public BaseHandler {
public:
    static void perform(CheckScreen &screen, const CustomEvent &event);

private:
    static void onApply(CheckScreen &screen);
    static void onPay(CheckScreen &screen, int index);
    static void onChange(CheckScreen &screen, const QString &text);
    static void onTypedChange(CheckScreen &screen, const QString &text);
};
