/*
 * Handlers run inside this call, so a caller's state may have changed when it returns.
 */
#include "platform/message_pump.h"

#include <QCoreApplication>

void processMessages(PumpMode mode)
{
    QCoreApplication::processEvents(mode == PumpMode::PaintsOnly
                                            ? QEventLoop::ExcludeUserInputEvents
                                            : QEventLoop::AllEvents);
}
