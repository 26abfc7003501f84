#include "StartupPhases.h"

void MarkPhase(const char*) {}
