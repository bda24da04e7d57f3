// ShellOeffnen on Windows: the shell's ShellExecute, whose results Plattform.h counts in.

#include "LuUtilsGui.h"
#include "Plattform.h"

#include <QDir>
#include <QGuiApplication>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <string>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

namespace {

std::wstring Breit(const QString& AText)
{
    return AText.toStdWString();
}

const wchar_t* OderNull(const std::wstring& AText)
{
    return AText.empty() ? nullptr : AText.c_str();
}

}

int ShellOeffnen(QWidget* AParent, const QString& ADatei, const QString& AParameter, const QString& AOrdner,
                 const QString& AVerb, int AAnzeige)
{
    // A link or mail link goes as it is; a file name in Windows' own form.
    const QUrl Url(ADatei);
    const bool LinkS = Url.isValid() && Url.scheme().size() > 1;  // one letter is a drive
    const std::wstring Datei = Breit(LinkS ? ADatei : QDir::toNativeSeparators(ADatei));
    const std::wstring Parameter = Breit(AParameter);
    const std::wstring Ordner = Breit(QDir::toNativeSeparators(AOrdner));
    const std::wstring Verb = Breit(AVerb);
    // Only a window of the Windows platform has a handle the shell can put its messages over.
    HWND Fenster = nullptr;
    if (AParent && QGuiApplication::platformName() == QLatin1String("windows"))
        Fenster = reinterpret_cast<HWND>(AParent->window()->winId());
    // Handlers may be shell extensions, which need COM in this thread; the Windows platform has
    // started it already, the offscreen one has not.
    const HRESULT Com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const HINSTANCE Ergebnis
        = ShellExecuteW(Fenster, OderNull(Verb), Datei.c_str(), OderNull(Parameter), OderNull(Ordner), AAnzeige);
    if (SUCCEEDED(Com))
        CoUninitialize();
    const auto Code = reinterpret_cast<std::intptr_t>(Ergebnis);
    return Code > 32 ? int(ShellErfolg) : int(Code);
}
