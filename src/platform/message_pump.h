#pragma once

// Lets the pending events through (paints included) and returns.
void ProcessMessages();
