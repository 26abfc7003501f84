#include "WinSystem.h"

#include "WinFormatSettings.h"

WinSystem::WinSystem(HWND owner, std::string exeName)
    : formatSettings_(LoadFormatSettings()),
      owner_(owner),
      copier_(owner_),
      reporter_(owner_),
      system_{{clock_, formatSettings_}, files_, copier_, reporter_, profiles_, std::move(exeName)}
{
}
