#pragma once
// Waits without handling any window messages; lasts between Seconds - 1 and
// Seconds seconds, since whole seconds of the tick count are compared.
void Delay(int seconds);
