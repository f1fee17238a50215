#include "platform/message_pump.h"

#include <QCoreApplication>

void ProcessMessages(TPumpMode mode)
{
    QCoreApplication::processEvents(mode == TPumpMode::PaintsOnly
                                            ? QEventLoop::ExcludeUserInputEvents
                                            : QEventLoop::AllEvents);
}
