#pragma once

enum class PumpMode {
    All,        // every pending event, input included
    PaintsOnly, // paints and other system events; mouse and keys wait for later
};

// Lets the pending events through and returns.
void processMessages(PumpMode mode = PumpMode::All);
