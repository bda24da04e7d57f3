#pragma once
// What a Windows screen reader is handed through UI Automation (UIA), read in the test's own
// process on its GUI thread. Wine's UIA client cannot walk a Qt window (no IUIAutomation, and its
// flat API deadlocks on Qt's COM-threaded providers), so the route is Qt's own provider: a detour
// of uiautomationcore's UiaReturnRawElementProvider keeps the IRawElementProviderSimple Qt hands it
// when the window gets WM_GETOBJECT with UiaRootObjectId, and the tree is walked from there with
// IRawElementProviderFragment::Navigate, the value read through IValueProvider. Detours of
// UiaClientsAreListening (TRUE), UiaRaiseAutomationEvent and UiaRaiseAutomationPropertyChangedEvent
// record the events Qt raises, and one of GetProcAddress answers "UiaRaiseNotificationEvent"
// (missing in Wine) with a recorder, for Qt's lookup and the program's alike.
//
// This is what Qt hands over, not what Windows' UIA core or the screen reader make of it. Needs
// Qt's platform "windows" (offscreen has no provider) in a Wine session with an X display.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// One element as UIA hands it over.
struct TUiaElement {
    int Tiefe = 0;  // 0 the window
    QString Typ;  // the control type's name: "Edit", "Button", "Window" …; empty where none was read
    QString Name;
    QString Wert;  // IValueProvider::get_Value
    bool WertmusterS = false;  // has the value pattern (Qt gives it to all but static text)
    bool NurLesenS = false;  // the value pattern's IsReadOnly
    QString Beschreibung;  // FullDescription, which NVDA reads after name and value
    QString Taste;  // AccessKey: "Alt+J", or a menu item's shortcut
    bool FokussierbarS = false;  // IsKeyboardFocusable
    bool FokusS = false;  // HasKeyboardFocus
    bool AktivS = true;  // IsEnabled
    bool TextmusterS = false;  // has the text pattern (a document's text reachable line by line)
    QString Kennung;  // AutomationId: the object names from the widget up

    // "Tiefe | Typ | Name | Wert | Beschreibung | Taste | Zustand | Kennung"; the state is the words
    // "fokussierbar", "Fokus", "schreibgeschützt", "deaktiviert", "Text" that apply, the value "–"
    // where there is no value pattern. "|" is written "\|", line breaks "\n", a value of more than
    // 200 characters cut with "…".
    QString Zeile() const;
};

class TUiaBaum {
public:
    // The tree of AFenster's window, depth first, as a UIA client walks it (hidden elements are
    // left out by Qt's Navigate). Empty where the window has no native window or no provider.
    static QList<TUiaElement> Elemente(QWidget* AFenster);
    static QStringList Zeilen(QWidget* AFenster);
    // The element the window's root names as focused (IRawElementProviderFragmentRoot::GetFocus);
    // one with an empty Typ where none is.
    static TUiaElement Fokus(QWidget* AFenster);
    // How long the last walk of Elemente or Zeilen took, in microseconds, WM_GETOBJECT included.
    static qint64 LetzteDauer();
    // Writes ALines as a text file AName into the folder MEROVAN_UIA_AUSGABE names, if it names one
    // (for the generated tables of docs/windows-screenreader.md). AName: "hauptfenster-3-felder.txt".
    static void Ausgeben(const QString& AName, const QStringList& AZeilen);
};

// An event Qt raised, with the element it names as it reads at that moment.
struct TUiaEreignis {
    int Id = 0;  // 20005 FocusChanged, 20004 a property changed, 20035 a notification …
    TUiaElement Element;  // Tiefe -1
    int Eigenschaft = 0;  // a property change: its id (30045 the value, 30005 the name …)
    QString NeuerWert;  // a property change: the new value as text; a notification: its text
    int Mitteilungsart = -1;  // a notification: NotificationKind (2 ActionCompleted, 4 Other …)
    int Verarbeitung = -1;  // a notification: NotificationProcessing (2 All, 1 ImportantMostRecent …)

    QString Art() const;  // "FocusChanged", "PropertyChanged", "Notification" …
    // "FocusChanged | Edit | Blutzucker | 130 | Eintrag 2 von 3";
    // "PropertyChanged ValueValue | Edit | Blutzucker | … | = 130";
    // "Notification ActionCompleted All | Window | … | = Gespeichert: Juni.MRV".
    QString Zeile() const;
};

// Records the events between Start and Ende. One at a time; its end (or its destruction) stops it.
class TUiaEreignisse {
public:
    TUiaEreignisse() = default;
    ~TUiaEreignisse();
    TUiaEreignisse(const TUiaEreignisse&) = delete;
    TUiaEreignisse& operator=(const TUiaEreignisse&) = delete;

    void Start();
    QList<TUiaEreignis> Ende();
    // What is recorded so far, while it goes on.
    const QList<TUiaEreignis>& Bisher() const { return FListe; }
    static QStringList Zeilen(const QList<TUiaEreignis>& AListe);

private:
    friend struct TUiaAufnahme;
    QList<TUiaEreignis> FListe;
};

// Sets the detours up; at the start of a test program, before its first window is shown (Qt looks
// up the notification once, at the first WM_GETOBJECT). Every call above does it too.
void UiaEinrichten();

// The one element of that type and name; one with an empty Typ where there is none or more.
TUiaElement Einzig(const QList<TUiaElement>& AElemente, const QString& ATyp, const QString& AName);

// A window's or a step's name as part of a file name: lower case, umlauts spelled out, "-" for
// everything but letters and digits.
QString Dateiname(QString AText);

// The main of a UIA test: the detours first, then as MEROVAN_GUI_TEST_MAIN.
#define MEROVAN_UIA_TEST_MAIN(Klasse)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        UiaEinrichten();                                                                                               \
        TTestHeim Heim;                                                                                                \
        QApplication App(argc, argv);                                                                                  \
        ProgrammEinrichten();                                                                                          \
        Klasse Test;                                                                                                   \
        return GuiTestAusfuehren(Test, argc, argv);                                                                    \
    }
