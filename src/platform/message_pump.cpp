#include "platform/message_pump.h"

#include <QCoreApplication>

void ProcessMessages() { QCoreApplication::processEvents(); }
