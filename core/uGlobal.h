#pragma once
// The program's global unit: its settings and the settings file, dated names
// and the copy engine.
#include "CopyEngine.h"
#include "DatedNames.h"
#include "Settings.h"
