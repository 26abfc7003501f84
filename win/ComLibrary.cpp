/*
 * Forwards four COM calls through function pointers looked up in ole32.dll when the first of them
 * is made. If the DLL or an entry point cannot be had, the pointer stays null: calls returning an
 * HRESULT then give E_FAIL, the others do nothing.
 */
#include "ComLibrary.h"

namespace {

struct Ole32 {
    HRESULT(WINAPI* initialize)(LPVOID) = nullptr;
    void(WINAPI* uninitialize)() = nullptr;
    HRESULT(WINAPI* createInstance)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*) = nullptr;
    void(WINAPI* taskMemFree)(LPVOID) = nullptr;
};

template <typename F>
void Resolve(HMODULE module, const char* name, F& function)
{
    function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Stays loaded for the rest of the process, as an import would.
const Ole32& Library()
{
    // Filled in once, even if threads race to the first call; a failed load is kept too and not
    // tried again.
    static const Ole32 ole32 = [] {
        Ole32 f;
        if (HMODULE module = LoadLibraryW(L"ole32.dll")) {
            Resolve(module, "CoInitialize", f.initialize);
            Resolve(module, "CoUninitialize", f.uninitialize);
            Resolve(module, "CoCreateInstance", f.createInstance);
            Resolve(module, "CoTaskMemFree", f.taskMemFree);
        }
        return f;
    }();
    return ole32;
}

} // namespace

HRESULT ComInitialize()
{
    // On E_FAIL, ComInit's destructor skips ComUninitialize, so the pair stays balanced.
    return Library().initialize ? Library().initialize(nullptr) : E_FAIL;
}

void ComUninitialize()
{
    if (Library().uninitialize)
        Library().uninitialize();
}

HRESULT ComCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object)
{
    return Library().createInstance ? Library().createInstance(clsid, outer, context, iid, object) : E_FAIL;
}

void ComTaskMemFree(void* memory)
{
    if (Library().taskMemFree)
        Library().taskMemFree(memory);
}
