#pragma once

enum class TPumpMode {
    All,        // every pending event, input included
    PaintsOnly, // paints and other system events; mouse and keys wait for later
};

// Lets the pending events through and returns.
void ProcessMessages(TPumpMode mode = TPumpMode::All);
