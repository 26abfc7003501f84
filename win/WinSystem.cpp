#include "WinSystem.h"

#include "WinFormatSettings.h"

WinSystem::WinSystem(HWND owner, std::string exeName)
    : formatSettings_(LoadFormatSettings()),
      shell_(owner),
      system_{{clock_, formatSettings_}, shell_, profiles_, std::move(exeName)}
{
}
