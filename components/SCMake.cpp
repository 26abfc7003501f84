// Placeholder until the shortcut maker lands.
