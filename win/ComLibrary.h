#pragma once
// COM, loaded when first used: batch mode never needs it, and a DLL that a
// short run does not load costs it nothing.
#include <windows.h>
#include <objbase.h>

HRESULT ComInitialize();
void ComUninitialize();
HRESULT ComCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
void ComTaskMemFree(void* memory);
