#pragma once

#include "ui/navigation/BaseHandler.h"

class EventRouter;
class StartupChain;

/// Opens the side drawer and carries out the entry that the guest taps.
class DrawerOperations : private BaseHandler {
public:
    DrawerOperations(EventRouter &events, StartupChain &chain);

private:
    void toggleDrawer();
    void openDrawer();
    void navigationDrawer_clickHandler(const CustomEvent &event);
    void changeDeliveryType();
    void changeOwner();

    StartupChain &m_chain;
};
