#pragma once

#include "ui/navigation/BaseHandler.h"

class FeedbackScreen;

/// Checks and sends the feedback form.
class FeedbackHandler : public BaseHandler {
public:
    static void perform(FeedbackScreen &screen, Operations::Operation operation);
    /// For the form on show, once the server has accepted its message.
    static void closeAndThank();
};
