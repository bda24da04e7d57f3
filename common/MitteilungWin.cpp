#include "Mitteilung.h"

#include <QWidget>

#include <windows.h>

#include <oleauto.h>  // these need windows.h first
#include <unknwn.h>

namespace {

// UIAutomationCore's notification, loaded at run time: it came with Windows 10 1709, and the
// program must still start where it is missing.
enum { NotificationKindActionCompleted = 2 };
enum { NotificationProcessingAll = 2 };
using THostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
using TNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

struct TUia {
    THostProvider HostProvider = nullptr;
    TNotification Notification = nullptr;

    TUia()
    {
        HMODULE Modul = LoadLibraryW(L"UIAutomationCore.dll");
        if (!Modul)
            return;
        HostProvider = reinterpret_cast<THostProvider>(
            reinterpret_cast<void*>(GetProcAddress(Modul, "UiaHostProviderFromHwnd")));
        Notification = reinterpret_cast<TNotification>(
            reinterpret_cast<void*>(GetProcAddress(Modul, "UiaRaiseNotificationEvent")));
    }
};

}

void Mitteilen(QWidget* AFenster, const QString& AText)
{
    static const TUia Uia;
    if (!AFenster || !Uia.HostProvider || !Uia.Notification || AText.isEmpty())
        return;
    QWidget* Fenster = AFenster->window();
    if (!Fenster->testAttribute(Qt::WA_WState_Created))
        return;
    IUnknown* Provider = nullptr;
    if (FAILED(Uia.HostProvider(reinterpret_cast<HWND>(Fenster->winId()), &Provider)) || !Provider)
        return;
    // All: queued after what the screen reader is saying (the box a closed dialog left the focus in).
    BSTR Text = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(AText.utf16()), UINT(AText.size()));
    BSTR Kennung = SysAllocString(L"Merovan");
    Uia.Notification(Provider, NotificationKindActionCompleted, NotificationProcessingAll, Text, Kennung);
    SysFreeString(Kennung);
    SysFreeString(Text);
    Provider->Release();
}
