#pragma once
// Placeholder until the shortcut maker lands.
