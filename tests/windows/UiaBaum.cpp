/*
 * Reads Qt's UI Automation providers in-process, so a test can walk a window's accessibility tree,
 * read its focused element and record the events it raises, with no UIA client involved.
 * UiaEinrichten patches uiautomationcore's return-provider, listener and raise-event functions,
 * and kernel32's GetProcAddress, so that each jumps into a function here. A WM_GETOBJECT sent to
 * the window then leaves the root provider in a static slot, where Wurzel picks it up. Raised
 * events go into whichever TUiaEreignisse is running. Each element becomes a TUiaElement, and both
 * elements and events can be written out as " | "-separated lines.
 */
#include "UiaBaum.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <windows.h>

#include <oleauto.h>  // these need windows.h first
#include <uiautomationcore.h>

#include <cstring>
#include <iterator>
#include <utility>

// The value pattern's interface, which MinGW's headers lack. Declared outside any anonymous
// namespace, as the provider interfaces are: GCC turned calls through one declared inside into
// pure virtual calls.
struct IValueProvider : public IUnknown {
    // Calls go by vtable slot, so these three must keep this order after IUnknown's.
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR AWert) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* AWert) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* ANurLesenS) = 0;
};

namespace {

// Interface ids for QueryInterface, as their uses show: IidEinfach for IRawElementProviderSimple,
// IidFragment for the fragment, IidWurzel for the fragment root, IidWert for IValueProvider.
constexpr GUID IidEinfach = {0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
constexpr GUID IidFragment = {0xf7063da8, 0x8359, 0x439c, {0x92, 0x97, 0xbb, 0xc5, 0x29, 0x9a, 0x7d, 0x87}};
constexpr GUID IidWurzel = {0x620ce2a5, 0xab8f, 0x40a9, {0x86, 0xcb, 0xde, 0x3c, 0x75, 0x59, 0x9b, 0x58}};
constexpr GUID IidWert = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

// UIA's numbers, from its documentation (MinGW's headers have only some).
enum : int { WertmusterId = 10002, TextmusterId = 10014 };
enum : int {
    TypId = 30003,
    NameId = 30005,
    TasteId = 30007,
    FokusId = 30008,
    FokussierbarId = 30009,
    AktivId = 30010,
    KennungId = 30011,
    BeschreibungId = 30159
};
enum : int { EigenschaftGeaendertId = 20004, MitteilungId = 20035 };
constexpr long WurzelObjekt = -25;  // UiaRootObjectId

// Uses the BSTR's stored length, so embedded zeros are kept; a null BSTR gives an empty string.
QString Zeichenkette(BSTR AText)
{
    return AText ? QString::fromWCharArray(AText, int(SysStringLen(AText))) : QString();
}

// Turns a property-changed event's new value into one cell's text; other variant types show only
// their type number.
QString VariantText(const VARIANT& AWert)
{
    switch (AWert.vt) {
    case VT_BSTR:
        return Zeichenkette(AWert.bstrVal);
    case VT_I4:
        return QString::number(AWert.lVal);
    case VT_R8:
        return QString::number(AWert.dblVal);
    case VT_BOOL:
        return AWert.boolVal != VARIANT_FALSE ? QStringLiteral("wahr") : QStringLiteral("falsch");
    case VT_EMPTY:
        return QString();
    default:
        return QStringLiteral("(VARIANT %1)").arg(AWert.vt);
    }
}

// A failed query may leave the variant half-filled, so it is reset to VT_EMPTY; callers must
// VariantClear what they get back.
VARIANT Eigenschaft(IRawElementProviderSimple* AElement, int AId)
{
    VARIANT Wert;
    VariantInit(&Wert);
    if (FAILED(AElement->GetPropertyValue(AId, &Wert)))
        VariantInit(&Wert);
    return Wert;
}

QString Text(IRawElementProviderSimple* AElement, int AId)
{
    VARIANT Wert = Eigenschaft(AElement, AId);
    // A property of another type reads as empty rather than failing; the BSTR is copied before
    // VariantClear frees it.
    const QString T = Wert.vt == VT_BSTR ? Zeichenkette(Wert.bstrVal) : QString();
    VariantClear(&Wert);
    return T;
}

int Zahl(IRawElementProviderSimple* AElement, int AId)
{
    VARIANT Wert = Eigenschaft(AElement, AId);
    const int Z = Wert.vt == VT_I4 ? int(Wert.lVal) : 0;
    VariantClear(&Wert);
    return Z;
}

// The default covers a missing or non-boolean property: AktivS passes true, so an element that
// does not report it is not shown as disabled.
bool Wahr(IRawElementProviderSimple* AElement, int AId, bool AVorgabeS)
{
    VARIANT Wert = Eigenschaft(AElement, AId);
    const bool W = Wert.vt == VT_BOOL ? Wert.boolVal != VARIANT_FALSE : AVorgabeS;
    VariantClear(&Wert);
    return W;
}

// Control type ids count up from 50000 in table order: 50000 gives "Button", 50004 gives "Edit". 0
// means no type and gives an empty string, and ids outside the table, such as 60000, give their
// number.
QString Typname(int ATyp)
{
    static const char* const Namen[]
        = {"Button",     "Calendar", "CheckBox", "ComboBox",    "Edit",         "Hyperlink",   "Image",
           "ListItem",   "List",     "Menu",     "MenuBar",     "MenuItem",     "ProgressBar", "RadioButton",
           "ScrollBar",  "Slider",   "Spinner",  "StatusBar",   "Tab",          "TabItem",     "Text",
           "ToolBar",    "ToolTip",  "Tree",     "TreeItem",    "Custom",       "Group",       "Thumb",
           "DataGrid",   "DataItem", "Document", "SplitButton", "Window",       "Pane",        "Header",
           "HeaderItem", "Table",    "TitleBar", "Separator",   "SemanticZoom", "AppBar"};
    if (ATyp == 0)
        return QString();
    const int i = ATyp - 50000;
    if (i >= 0 && i < int(std::size(Namen)))
        return QString::fromLatin1(Namen[i]);
    return QString::number(ATyp);
}

// On success the caller owns one reference and must Release it; a null object or a failed query
// gives nullptr.
template <class T>
T* Abfragen(IUnknown* AObjekt, const GUID& AIid)
{
    void* Schnittstelle = nullptr;
    if (!AObjekt || FAILED(AObjekt->QueryInterface(AIid, &Schnittstelle)))
        return nullptr;
    return static_cast<T*>(Schnittstelle);
}

// Only asks whether the pattern exists, so the provider it hands back is released at once.
bool MusterDa(IRawElementProviderSimple* AElement, int AMuster)
{
    IUnknown* Muster = nullptr;
    if (FAILED(AElement->GetPatternProvider(AMuster, &Muster)) || !Muster)
        return false;
    Muster->Release();
    return true;
}

// Copies every property the lines show into a plain value, so the provider can be released right
// after. A pattern provider that does not answer for IValueProvider leaves WertmusterS false, and
// then Wert and NurLesenS keep their defaults.
TUiaElement Lesen(IRawElementProviderSimple* AElement, int ATiefe)
{
    TUiaElement E;
    E.Tiefe = ATiefe;
    E.Typ = Typname(Zahl(AElement, TypId));
    E.Name = Text(AElement, NameId);
    E.Beschreibung = Text(AElement, BeschreibungId);
    E.Taste = Text(AElement, TasteId);
    E.FokussierbarS = Wahr(AElement, FokussierbarId, false);
    E.FokusS = Wahr(AElement, FokusId, false);
    E.AktivS = Wahr(AElement, AktivId, true);
    E.Kennung = Text(AElement, KennungId);
    IUnknown* Muster = nullptr;
    if (SUCCEEDED(AElement->GetPatternProvider(WertmusterId, &Muster)) && Muster) {
        if (auto* Wert = Abfragen<IValueProvider>(Muster, IidWert)) {
            E.WertmusterS = true;
            BSTR Inhalt = nullptr;
            if (SUCCEEDED(Wert->get_Value(&Inhalt)))
                E.Wert = Zeichenkette(Inhalt);
            // Freed even when get_Value failed, because SysFreeString accepts null.
            SysFreeString(Inhalt);
            BOOL NurLesenS = FALSE;
            if (SUCCEEDED(Wert->get_IsReadOnly(&NurLesenS)))
                E.NurLesenS = NurLesenS != FALSE;
            Wert->Release();
        }
        Muster->Release();
    }
    E.TextmusterS = MusterDa(AElement, TextmusterId);
    return E;
}

// The provider Qt handed UIA at the last WM_GETOBJECT, with a reference of its own.
IRawElementProviderSimple*& Gereicht()
{
    // Owns one reference while set; Wurzel empties it, so nothing is held between queries.
    static IRawElementProviderSimple* Element = nullptr;
    return Element;
}

TUiaEreignisse*& Laufend()
{
    // At most one recorder runs at a time; the event hooks read this pointer and do nothing while
    // it is null.
    static TUiaEreignisse* Aufnahme = nullptr;
    return Aufnahme;
}

qint64& Dauer()
{
    // Microseconds of the last TUiaBaum::Elemente call, read through LetzteDauer.
    static qint64 Mikrosekunden = 0;
    return Mikrosekunden;
}

// The detours. UIA itself would marshal the provider to its client; here the test is the client.
LRESULT WINAPI RohesElementZurueck(HWND, WPARAM, LPARAM, IRawElementProviderSimple* AElement)
{
    // AddRef comes before releasing the old one, so handing the same provider twice never drops it
    // to zero in between.
    if (AElement)
        AElement->AddRef();
    if (Gereicht())
        Gereicht()->Release();
    Gereicht() = AElement;
    // Becomes the answer to WM_GETOBJECT; the test takes the provider from the slot, not from this
    // result.
    return 0;
}

BOOL WINAPI ZuhoererDa()
{
    // Reports a listening client always, so code that checks before raising events does raise them
    // and the hooks see them.
    return TRUE;
}

}

// Outside the anonymous namespace: the recorder's friend.
struct TUiaAufnahme {
    // Only this friend appends to a recorder's FListe; events that arrive while nothing runs are
    // dropped.
    static void Dazu(const TUiaEreignis& AEreignis)
    {
        if (Laufend())
            Laufend()->FListe.append(AEreignis);
    }
};

namespace {

HRESULT WINAPI EreignisAusgeloest(IRawElementProviderSimple* AElement, int AId)
{
    if (Laufend() && AElement) {
        TUiaEreignis E;
        E.Id = AId;
        // Depth -1 marks an element read from an event rather than from a tree walk.
        E.Element = Lesen(AElement, -1);
        TUiaAufnahme::Dazu(E);
    }
    // Always S_OK, so the raising side sees success whether or not anything was recorded.
    return S_OK;
}

HRESULT WINAPI EigenschaftGeaendert(IRawElementProviderSimple* AElement, int AEigenschaft, VARIANT, VARIANT ANeu)
{
    if (Laufend() && AElement) {
        TUiaEreignis E;
        E.Id = EigenschaftGeaendertId;
        E.Element = Lesen(AElement, -1);
        E.Eigenschaft = AEigenschaft;
        E.NeuerWert = VariantText(ANeu);
        TUiaAufnahme::Dazu(E);
    }
    return S_OK;
}

// Reached only through ProzedurHolen, which hands out this function for UiaRaiseNotificationEvent;
// the shown text goes to NeuerWert and the last text is not recorded.
HRESULT WINAPI MitteilungAusgeloest(IRawElementProviderSimple* AElement, int AArt, int AVerarbeitung, BSTR AText, BSTR)
{
    if (Laufend()) {
        TUiaEreignis E;
        E.Id = MitteilungId;
        if (AElement)
            E.Element = Lesen(AElement, -1);
        else
            E.Element.Tiefe = -1;
        E.NeuerWert = Zeichenkette(AText);
        E.Mitteilungsart = AArt;
        E.Verarbeitung = AVerarbeitung;
        TUiaAufnahme::Dazu(E);
    }
    return S_OK;
}

// GetProcAddress as Wine's kernel32 does it (ntdll's LdrGetProcedureAddress), except for the
// notification Wine lacks: its recorder, for Qt's lookup and the program's.
struct TAnsiText {
    // Length without the terminating zero; Groesse counts the buffer including it.
    USHORT Laenge;
    USHORT Groesse;
    PCHAR Puffer;
};
using TProzedurSuche = LONG(WINAPI*)(HMODULE, const TAnsiText*, ULONG, void**);
using TFehlernummer = ULONG(WINAPI*)(LONG);
// Both set by UiaEinrichten before GetProcAddress is patched, since ProzedurHolen calls them
// unchecked.
TProzedurSuche ProzedurSuche = nullptr;
TFehlernummer Fehlernummer = nullptr;

FARPROC WINAPI ProzedurHolen(HMODULE AModul, LPCSTR AName)
{
    // A "name" at or below 0xFFFF is an ordinal in the low word, never a pointer, so it must not
    // reach strcmp.
    const bool NummerS = reinterpret_cast<quintptr>(AName) <= 0xFFFF;
    // This name is answered before the module is looked at, so every module asked for it gets the
    // recorder.
    if (!NummerS && std::strcmp(AName, "UiaRaiseNotificationEvent") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&MitteilungAusgeloest));
    // A null module stands for the main executable.
    if (!AModul)
        AModul = GetModuleHandleW(nullptr);
    void* Adresse = nullptr;
    LONG Status;
    if (NummerS) {
        Status = ProzedurSuche(AModul, nullptr, ULONG(reinterpret_cast<quintptr>(AName)), &Adresse);
    } else {
        const auto Laenge = USHORT(std::strlen(AName));
        // For "GetFocus" the length is 8 and the size 9.
        const TAnsiText Name{Laenge, USHORT(Laenge + 1), const_cast<PCHAR>(AName)};
        Status = ProzedurSuche(AModul, &Name, 0, &Adresse);
    }
    if (Status != 0) {
        // The NTSTATUS becomes a Win32 error code, so callers see a failed lookup in GetLastError
        // as they would from the real function.
        SetLastError(Fehlernummer(Status));
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(Adresse);
}

// Hot-patches AZiel's first bytes to jump to AErsatz: movabs rax, AErsatz; jmp rax. The original
// is never called again, so nothing of it needs keeping. Functions begin on 16 bytes, so the 12
// written stay within AZiel.
void Umleiten(FARPROC AZiel, const void* AErsatz, const char* AName)
{
    auto* Ziel = reinterpret_cast<unsigned char*>(reinterpret_cast<void*>(AZiel));
    if (!Ziel)
        qFatal("UIA: %s not found", AName);
    // Any address not a multiple of 16 is refused, since the 12 bytes might then run past the
    // function's start into the next one.
    if (reinterpret_cast<quintptr>(Ziel) % 16 != 0)
        qFatal("UIA: %s does not begin on 16 bytes; a detour would overwrite its neighbour", AName);
    unsigned char Code[12] = {0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xE0};
    const auto Adresse = reinterpret_cast<quintptr>(AErsatz);
    // The eight bytes after the two opcode bytes take the replacement's address as movabs's
    // immediate, in the machine's byte order.
    std::memcpy(Code + 2, &Adresse, sizeof Adresse);
    DWORD Schutz = 0;
    if (!VirtualProtect(Ziel, sizeof Code, PAGE_EXECUTE_READWRITE, &Schutz))
        qFatal("UIA: %s cannot be written", AName);
    std::memcpy(Ziel, Code, sizeof Code);
    // Puts back the page's old protection once the jump is written.
    VirtualProtect(Ziel, sizeof Code, Schutz, &Schutz);
    // Without the flush the processor could go on running the old bytes it already fetched.
    FlushInstructionCache(GetCurrentProcess(), Ziel, sizeof Code);
}

// SendMessageW returns only after the window has handled WM_GETOBJECT, and Qt's answer goes
// through the detoured UiaReturnRawElementProvider into the slot. The caller owns the returned
// reference. A window not yet created natively, or one that gives no provider, yields nullptr.
IRawElementProviderSimple* Wurzel(QWidget* AFenster)
{
    UiaEinrichten();
    QWidget* Fenster = AFenster ? AFenster->window() : nullptr;
    if (!Fenster || !Fenster->testAttribute(Qt::WA_WState_Created))
        return nullptr;
    SendMessageW(reinterpret_cast<HWND>(Fenster->winId()), WM_GETOBJECT, 0, LPARAM(WurzelObjekt));
    return std::exchange(Gereicht(), nullptr);
}

// A loop in the tree (a child naming a sibling it came from) stops here rather than hang the test.
constexpr qsizetype HoechstensElemente = 5000;

// Depth first, each element before its children: the root at depth 0, its children at 1, theirs at
// 2. The limit is checked before each child, so a subtree may still add elements after it is
// reached.
void Gehen(IRawElementProviderFragment* AFragment, int ATiefe, QList<TUiaElement>& AListe)
{
    if (auto* E = Abfragen<IRawElementProviderSimple>(AFragment, IidEinfach)) {
        AListe.append(Lesen(E, ATiefe));
        E->Release();
    }
    IRawElementProviderFragment* Kind = nullptr;
    if (FAILED(AFragment->Navigate(NavigateDirection_FirstChild, &Kind)))
        Kind = nullptr;
    while (Kind && AListe.size() < HoechstensElemente) {
        Gehen(Kind, ATiefe + 1, AListe);
        IRawElementProviderFragment* Naechstes = nullptr;
        // The next sibling is fetched before the current child is released, because it is asked of
        // that child.
        if (FAILED(Kind->Navigate(NavigateDirection_NextSibling, &Naechstes)))
            Naechstes = nullptr;
        Kind->Release();
        Kind = Naechstes;
    }
    // Only left set when the limit ended the loop; that reference must still be released.
    if (Kind)
        Kind->Release();
}

// A value as one cell of a line.
QString Zelle(QString AText)
{
    // Every line break becomes "\n" text and backslash, tab and the "|" separator are escaped, so
    // one value never breaks a line or adds a column. "a|b\r\nc" becomes a\|b\nc with a literal
    // backslash n. The backslash is doubled first so escapes added later are not doubled again.
    // Text of 250 characters keeps 200 and gains "…".
    AText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    AText.replace(u'\r', u'\n');
    AText.replace(QChar(0x2028), u'\n');
    AText.replace(u'\\', QStringLiteral("\\\\"));
    AText.replace(u'\n', QStringLiteral("\\n"));
    AText.replace(u'\t', QStringLiteral("\\t"));
    AText.replace(u'|', QStringLiteral("\\|"));
    constexpr qsizetype Laengste = 200;
    if (AText.size() > Laengste)
        AText = AText.left(Laengste) + u'…';
    return AText;
}

QString Elementzeile(const TUiaElement& AElement)
{
    QStringList Zustand;
    if (AElement.FokussierbarS)
        Zustand << QStringLiteral("fokussierbar");
    if (AElement.FokusS)
        Zustand << QStringLiteral("Fokus");
    // NurLesenS is only read when there is a value pattern, so "schreibgeschützt" is shown only
    // together with one.
    if (AElement.WertmusterS && AElement.NurLesenS)
        Zustand << QStringLiteral("schreibgeschützt");
    if (!AElement.AktivS)
        Zustand << QStringLiteral("deaktiviert");
    if (AElement.TextmusterS)
        Zustand << QStringLiteral("Text");
    // The value column shows "–" where there is no value pattern, so it stays apart from an empty
    // value.
    return QStringList{AElement.Typ,
                       Zelle(AElement.Name),
                       AElement.WertmusterS ? Zelle(AElement.Wert) : QStringLiteral("–"),
                       Zelle(AElement.Beschreibung),
                       Zelle(AElement.Taste),
                       Zustand.join(QStringLiteral(", ")),
                       AElement.Kennung}
        .join(QStringLiteral(" | "));
}

}

QString TUiaElement::Zeile() const
{
    return QString::number(Tiefe) + QStringLiteral(" | ") + Elementzeile(*this);
}

// The time covers the WM_GETOBJECT round trip as well as the walk: 2,500,000 ns are stored as
// 2500.
QList<TUiaElement> TUiaBaum::Elemente(QWidget* AFenster)
{
    QElapsedTimer Uhr;
    Uhr.start();
    QList<TUiaElement> Liste;
    if (IRawElementProviderSimple* W = Wurzel(AFenster)) {
        if (auto* Fragment = Abfragen<IRawElementProviderFragment>(W, IidFragment)) {
            Gehen(Fragment, 0, Liste);
            Fragment->Release();
        }
        W->Release();
    }
    Dauer() = Uhr.nsecsElapsed() / 1000;
    return Liste;
}

QStringList TUiaBaum::Zeilen(QWidget* AFenster)
{
    QStringList Zeilen;
    for (const TUiaElement& E : Elemente(AFenster))
        Zeilen << E.Zeile();
    return Zeilen;
}

// Depth -1 with empty fields means no window, no focus or a failed query; the focused element
// comes from the fragment root's GetFocus, not from a tree walk.
TUiaElement TUiaBaum::Fokus(QWidget* AFenster)
{
    TUiaElement Fokus;
    Fokus.Tiefe = -1;
    if (IRawElementProviderSimple* W = Wurzel(AFenster)) {
        if (auto* Wurzel = Abfragen<IRawElementProviderFragmentRoot>(W, IidWurzel)) {
            IRawElementProviderFragment* Fragment = nullptr;
            if (SUCCEEDED(Wurzel->GetFocus(&Fragment)) && Fragment) {
                if (auto* E = Abfragen<IRawElementProviderSimple>(Fragment, IidEinfach)) {
                    Fokus = Lesen(E, -1);
                    E->Release();
                }
                Fragment->Release();
            }
            Wurzel->Release();
        }
        W->Release();
    }
    return Fokus;
}

qint64 TUiaBaum::LetzteDauer()
{
    return Dauer();
}

void TUiaBaum::Ausgeben(const QString& AName, const QStringList& AZeilen)
{
    QString Ordner = qEnvironmentVariable("MEROVAN_UIA_AUSGABE");
    if (Ordner.isEmpty())
        return;
    // "/tmp/uia" becomes "Z:/tmp/uia", the drive under which Wine shows the Linux root.
    if (Ordner.startsWith(u'/'))  // a Linux path, as the script under Wine gives it
        Ordner.prepend(QStringLiteral("Z:"));
    QDir().mkpath(Ordner);
    QFile Datei(QDir(Ordner).filePath(AName));
    if (!Datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || Datei.write((AZeilen.join(u'\n') + u'\n').toUtf8()) < 0)
        qWarning("UIA: %s not written: %s", qPrintable(Datei.fileName()), qPrintable(Datei.errorString()));
}

// Event ids without a name here show as their number.
QString TUiaEreignis::Art() const
{
    switch (Id) {
    case 20000:
        return QStringLiteral("ToolTipOpened");
    case 20001:
        return QStringLiteral("ToolTipClosed");
    case 20002:
        return QStringLiteral("StructureChanged");
    case 20003:
        return QStringLiteral("MenuOpened");
    case EigenschaftGeaendertId:
        return QStringLiteral("PropertyChanged");
    case 20005:
        return QStringLiteral("FocusChanged");
    case 20007:
        return QStringLiteral("MenuClosed");
    case 20009:
        return QStringLiteral("Invoked");
    case 20010:
        return QStringLiteral("ElementAddedToSelection");
    case 20011:
        return QStringLiteral("ElementRemovedFromSelection");
    case 20012:
        return QStringLiteral("ElementSelected");
    case 20013:
        return QStringLiteral("SelectionInvalidated");
    case 20014:
        return QStringLiteral("TextSelectionChanged");
    case 20015:
        return QStringLiteral("TextChanged");
    case 20016:
        return QStringLiteral("WindowOpened");
    case 20017:
        return QStringLiteral("WindowClosed");
    case 20018:
        return QStringLiteral("MenuModeStart");
    case 20019:
        return QStringLiteral("MenuModeEnd");
    case 20023:
        return QStringLiteral("SystemAlert");
    case 20024:
        return QStringLiteral("LiveRegionChanged");
    case MitteilungId:
        return QStringLiteral("Notification");
    default:
        return QString::number(Id);
    }
}

QString TUiaEreignis::Zeile() const
{
    QString Kopf = Art();
    if (Id == EigenschaftGeaendertId) {
        switch (Eigenschaft) {
        case NameId:
            Kopf += QStringLiteral(" Name");
            break;
        case 30045:
            Kopf += QStringLiteral(" ValueValue");
            break;
        case 30047:
            Kopf += QStringLiteral(" RangeValueValue");
            break;
        case 30086:
            Kopf += QStringLiteral(" ToggleState");
            break;
        default:
            Kopf += u' ' + QString::number(Eigenschaft);
        }
    } else if (Id == MitteilungId) {
        static const char* const Arten[] = {"ItemAdded", "ItemRemoved", "ActionCompleted", "ActionAborted", "Other"};
        static const char* const Verarbeitungen[]
            = {"ImportantAll", "ImportantMostRecent", "All", "MostRecent", "CurrentThenMostRecent"};
        // Kind 2 and processing 3 give "Notification ActionCompleted MostRecent"; a value outside
        // 0 to 4, such as 7, shows as "7".
        Kopf += u' '
            + (Mitteilungsart >= 0 && Mitteilungsart < 5 ? QString::fromLatin1(Arten[Mitteilungsart])
                                                         : QString::number(Mitteilungsart));
        Kopf += u' '
            + (Verarbeitung >= 0 && Verarbeitung < 5 ? QString::fromLatin1(Verarbeitungen[Verarbeitung])
                                                     : QString::number(Verarbeitung));
    }
    QString Z = Kopf + QStringLiteral(" | ") + Elementzeile(Element);
    // Only property changes and notifications carry a value, so only they get the column starting
    // with "= ".
    if (Id == EigenschaftGeaendertId || Id == MitteilungId)
        Z += QStringLiteral(" | = ") + Zelle(NeuerWert);
    return Z;
}

TUiaEreignisse::~TUiaEreignisse()
{
    // Without this the hooks would go on appending to a recorder that no longer exists.
    if (Laufend() == this)
        Laufend() = nullptr;
}

// Start on a second recorder takes the hooks from the first one, whose Ende then returns what it
// had gathered before.
void TUiaEreignisse::Start()
{
    UiaEinrichten();
    FListe.clear();
    Laufend() = this;
}

QList<TUiaEreignis> TUiaEreignisse::Ende()
{
    if (Laufend() == this)
        Laufend() = nullptr;
    // The list stays in FListe as well, so a later Ende on the same recorder returns it again.
    return FListe;
}

QStringList TUiaEreignisse::Zeilen(const QList<TUiaEreignis>& AListe)
{
    QStringList Zeilen;
    for (const TUiaEreignis& E : AListe)
        Zeilen << E.Zeile();
    return Zeilen;
}

void UiaEinrichten()
{
    // A static local's initializer runs only once, even when called from several threads, so the
    // functions are patched only once.
    static const bool Eingerichtet = [] {
        // Loading the DLL here keeps it in memory, so the patched code stays mapped.
        HMODULE Uia = LoadLibraryW(L"uiautomationcore.dll");
        HMODULE Kern = GetModuleHandleW(L"kernel32.dll");
        HMODULE Nt = GetModuleHandleW(L"ntdll.dll");
        if (!Uia || !Kern || !Nt)
            qFatal("UIA: uiautomationcore, kernel32 or ntdll missing");
        // These lookups still go through the real GetProcAddress, which is patched last of all.
        ProzedurSuche
            = reinterpret_cast<TProzedurSuche>(reinterpret_cast<void*>(GetProcAddress(Nt, "LdrGetProcedureAddress")));
        Fehlernummer
            = reinterpret_cast<TFehlernummer>(reinterpret_cast<void*>(GetProcAddress(Nt, "RtlNtStatusToDosError")));
        if (!ProzedurSuche || !Fehlernummer)
            qFatal("UIA: ntdll's LdrGetProcedureAddress missing");
        Umleiten(GetProcAddress(Uia, "UiaReturnRawElementProvider"), reinterpret_cast<void*>(&RohesElementZurueck),
                 "UiaReturnRawElementProvider");
        Umleiten(GetProcAddress(Uia, "UiaClientsAreListening"), reinterpret_cast<void*>(&ZuhoererDa),
                 "UiaClientsAreListening");
        Umleiten(GetProcAddress(Uia, "UiaRaiseAutomationEvent"), reinterpret_cast<void*>(&EreignisAusgeloest),
                 "UiaRaiseAutomationEvent");
        Umleiten(GetProcAddress(Uia, "UiaRaiseAutomationPropertyChangedEvent"),
                 reinterpret_cast<void*>(&EigenschaftGeaendert), "UiaRaiseAutomationPropertyChangedEvent");
        // Last: from here on every lookup goes through the replacement.
        Umleiten(GetProcAddress(Kern, "GetProcAddress"), reinterpret_cast<void*>(&ProzedurHolen), "GetProcAddress");
        return true;
    }();
    Q_UNUSED(Eingerichtet);
}

// Gives the match only when exactly one element has this type and name; none or several give a
// default TUiaElement.
TUiaElement Einzig(const QList<TUiaElement>& AElemente, const QString& ATyp, const QString& AName)
{
    TUiaElement Treffer;
    int Anzahl = 0;
    for (const TUiaElement& E : AElemente) {
        if (E.Typ == ATyp && E.Name == AName) {
            Treffer = E;
            ++Anzahl;
        }
    }
    return Anzahl == 1 ? Treffer : TUiaElement{};
}

// Lower case comes first so "Ä" is caught too: "Übersicht Juni" becomes "uebersicht-juni". Any
// other character that is neither letter nor digit becomes "-".
QString Dateiname(QString AText)
{
    AText = AText.toLower();
    AText.replace(u'ä', QStringLiteral("ae"))
        .replace(u'ö', QStringLiteral("oe"))
        .replace(u'ü', QStringLiteral("ue"))
        .replace(u'ß', QStringLiteral("ss"));
    for (QChar& c : AText) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return AText;
}
