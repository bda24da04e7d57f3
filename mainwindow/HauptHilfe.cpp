// The menu "Hilfe": what the program is, the maker's pages and mail, the change
// history, and the hand-off to an updater.

#include "Haupt.h"

#include "Dateizugriff.h"
#include "Historie.h"
#include "LuLayout.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "Plattform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// Both come from build-time macros, so the menu and the info box show the same addresses.
const QString Homepage = QStringLiteral(MEROVAN_HOMEPAGE);
const QString Mail = QStringLiteral(MEROVAN_MAIL);

// ProgrammDatei gives the path of History.txt among the program's files.
QString Historiendatei()
{
    return ProgrammDatei(QStringLiteral("History.txt"));
}

}

// The updater's file name depends on the platform: Tavrin.exe on Windows, tavrin elsewhere.
QString Aktualisierer()
{
#ifdef Q_OS_WIN
    return ProgrammDatei(QStringLiteral("Tavrin.exe"));
#else
    return ProgrammDatei(QStringLiteral("tavrin"));
#endif
}

void TForm1::HilfeErstellen()
{
    MenuHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    MenuHilfe->setObjectName(QStringLiteral("MenuHilfe"));
    // Each entry gets an object name and is connected to its handler.
    const auto Eintrag = [this](const char* AName, const QString& AText, void (TForm1::*ABefehl)()) {
        QAction* A = MenuHilfe->addAction(AText);
        A->setObjectName(QLatin1String(AName));
        connect(A, &QAction::triggered, this, ABefehl);
        return A;
    };
    MenuHilfeInfo = Eintrag("MenuHilfeInfo", QStringLiteral("Programm-&Info"), &TForm1::MenuHilfeInfoClick);
    MenuHilfeHomepage
        = Eintrag("MenuHilfeHomepage", QStringLiteral("Programm-Home&page..."), &TForm1::MenuHilfeHomepageClick);
    MenuHilfeUpdate
        = Eintrag("MenuHilfeUpdate", QStringLiteral("Programm-&Aktualisierung..."), &TForm1::MenuHilfeUpdateClick);
    MenuHilfeHistory
        = Eintrag("MenuHilfeHistory", QStringLiteral("Programm-&Änderungen..."), &TForm1::MenuHilfeHistoryClick);
    MenuHilfeMail
        = Eintrag("MenuHilfeMail", QStringLiteral("&Mail an den Programmierer..."), &TForm1::MenuHilfeMailClick);
    MenuHilfeSpenden = Eintrag("MenuHilfeSpenden", QStringLiteral("&Spenden..."), &TForm1::MenuHilfeSpendenClick);
    // Before each opening, the menu checks again whether the history file and the updater exist.
    connect(MenuHilfe, &QMenu::aboutToShow, this, &TForm1::MenuHilfeClick);
    // The call here gives the entries a state before the menu first opens.
    MenuHilfeClick();
}

void TForm1::MenuHilfeClick()
{
    // A missing history file disables its entry, while a missing updater hides its entry entirely.
    MenuHilfeHistory->setEnabled(QFileInfo(Historiendatei()).isFile());
    MenuHilfeUpdate->setVisible(QFileInfo(Aktualisierer()).isFile());
}

void TForm1::MenuHilfeInfoClick()
{
    Plattform().Information(
        ProgrammTitel + QStringLiteral("\r\n")
        + QStringLiteral("Datenverwaltungsprogramm für Menschen mit Diabetes: ein Tagebuch für Blutzucker, Insulin "
                         "und mehr, ganz mit Tastatur und Bildschirmleser zu bedienen.\r\n\r\n")
        + QStringLiteral("Das Merovan-Projekt, 2026. Alle Rechte vorbehalten.\r\n")
        + QStringLiteral("E-Mail: %1\r\nInternet: %2").arg(Mail, Homepage));
}

void TForm1::MenuHilfeHomepageClick()
{
    Plattform().ShellOeffnen(this, Homepage, QString(), QString(), QStringLiteral("open"), SW_SHOWNORMAL);
}

void TForm1::MenuHilfeSpendenClick()
{
    Plattform().ShellOeffnen(this, Homepage + QStringLiteral("/spenden.htm"), QString(), QString(),
                             QStringLiteral("open"), SW_SHOWNORMAL);
}

void TForm1::MenuHilfeMailClick()
{
    // The program title is passed as the mail subject.
    Plattform().ShellOeffnen(this, QStringLiteral("mailto:%1?subject=%2").arg(Mail, ProgrammTitel), QString(),
                             QString(), QStringLiteral("open"), SW_SHOWNORMAL);
}

void TForm1::MenuHilfeHistoryClick()
{
    // Open already: it comes to the front, and no second window opens.
    if (HistorieForm && HistorieForm->isVisible()) {
        FensterNachVorne(HistorieForm);
        return;
    }
    // The window is made once, with this form as parent, and is kept for later calls.
    if (!HistorieForm)
        HistorieForm = new THistorieForm(this);
    QString Fehler;
    // When loading fails, only the error shows. The window stays made but hidden, and the next
    // click loads again.
    if (!HistorieForm->Laden(Historiendatei(), &Fehler)) {
        Plattform().Fehler(
            QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.\n%2").arg(Historiendatei(), Fehler));
        return;
    }
    // SchriftartZuweisen runs before show, so the window opens in the user's font.
    HistorieForm->SchriftartZuweisen();
    HistorieForm->show();
    FensterNachVorne(HistorieForm);
}

void TForm1::MenuHilfeUpdateClick()
{
    // The hand-off file in the temp folder holds, line by line: the program title, the window
    // title, the program path, "Mrv", and the font size followed by the family, for example "12
    // Arial".
    const QString Datei = TempOrdner() + QStringLiteral("Mrv.cfg");
    const TSchriftart& S = Benutzerschrift();
    const QString Text = ProgrammTitel + QStringLiteral("\r\n") + windowTitle() + QStringLiteral("\r\n")
        + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + QStringLiteral("\r\nMrv\r\n")
        + QStringLiteral("%1 %2\r\n").arg(S.Font.pointSize()).arg(S.Font.family());
    // A leftover made read-only by an earlier run is replaced all the same.
    QFile::setPermissions(Datei, QFile::permissions(Datei) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QString Fehler;
    const QString Kopf = QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\n");
    // The text is written ANSI-encoded through DateiErsetzen. On failure, only the file is named,
    // and the updater is not started.
    if (!DateiErsetzen(Datei, TextKodiert(Text, TTextFormat::AnsiText, nullptr), &Fehler)) {
        Plattform().Fehler(Kopf + QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(Datei));
        return;
    }
    // The hand-off file is written; what failed is the start, and the system's reason is said.
    const int Ergebnis = Plattform().ShellOeffnen(this, Aktualisierer(), QStringLiteral("Mrv.cfg"), QString(),
                                                  QStringLiteral("open"), SW_SHOWNORMAL);
    if (ShellErfolgreich(Ergebnis))
        return;
    // Two results get their own sentence; any other result is reported as its number.
    const QString Grund = Ergebnis == ShellNichtGefunden ? QStringLiteral("Das Programm wurde nicht gefunden.")
        : Ergebnis == ShellKeineZuordnung ? QStringLiteral("Für diese Datei ist kein Programm zum Öffnen eingerichtet.")
                                          : QStringLiteral("Das System meldet den Fehler %1.").arg(Ergebnis);
    Plattform().Fehler(Kopf
                       + QStringLiteral("Das Programm \"%1\" konnte nicht gestartet werden: %2")
                             .arg(QDir::toNativeSeparators(Aktualisierer()), Grund));
}
