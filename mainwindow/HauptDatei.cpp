// The menu "Datei": open, save, save as, the overviews to print, close, quit; and the question
// before changes could be lost.

#include "Haupt.h"

#include "Dateizugriff.h"
#include "LuUtils.h"
#include "Plattform.h"
#include "Sicherung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <cerrno>

// Builds the "Datei" menu in the order it shows: the file commands, then a "Drucken" submenu with
// one entry for each overview kind, a separator, and closing and quitting.
void TForm1::DateiErstellen()
{
    MenuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    MenuDatei->setObjectName(QStringLiteral("MenuDatei"));
    MenuDateiOeffnen
        = Befehl(MenuDatei, QStringLiteral("Ö&ffnen..."), Qt::CTRL | Qt::Key_O, &TForm1::MenuDateiOeffnenClick);
    MenuDateiSpeichern
        = Befehl(MenuDatei, QStringLiteral("&Speichern"), Qt::CTRL | Qt::Key_S, &TForm1::MenuDateiSpeichernClick);
    MenuDateiSpeichernUnter = Befehl(MenuDatei, QStringLiteral("Speichern &unter..."), Qt::CTRL | Qt::Key_U,
                                     &TForm1::MenuDateiSpeichernUnterClick);
    MenuDateiImportieren = Befehl(MenuDatei, QStringLiteral("&Importieren..."), Qt::CTRL | Qt::Key_I,
                                  &TForm1::MenuDateiImportierenClick);
    MenuDateiDrucken = MenuDatei->addMenu(QStringLiteral("&Drucken"));
    MenuDateiDrucken->setObjectName(QStringLiteral("MenuDateiDrucken"));
    // No shortcuts: the update ran when "Datei" opened; it runs again before the command.
    const auto Drucken = [this](const QString& AText, TUebersichtArt AArt) {
        QAction* A = MenuDateiDrucken->addAction(AText);
        A->setData(int(AArt));
        connect(A, &QAction::triggered, this, [this, AArt] {
            // The overview opens only when Ausfuehrbar accepts the submenu's action;
            // MenuAktTagesansichtClick also returns at once when no day exists.
            if (Ausfuehrbar(MenuDatei, MenuDateiDrucken->menuAction()))
                MenuAktTagesansichtClick(AArt);
        });
        return A;
    };
    MenuDateiDruckenTagesansicht = Drucken(QStringLiteral("Übersicht des &Tages..."), TUebersichtArt::Tag);
    MenuDateiDruckenWochenansicht = Drucken(QStringLiteral("Übersicht einer &Woche..."), TUebersichtArt::Woche);
    MenuDateiDruckenAllesansciht = Drucken(QStringLiteral("Übersicht &aller Tage..."), TUebersichtArt::Alle);
    MenuDatei->addSeparator();
    MenuDateiClose
        = Befehl(MenuDatei, QStringLiteral("S&chließen"), Qt::CTRL | Qt::Key_F4, &TForm1::MenuDateiCloseClick);
    MenuDateiBeenden
        = Befehl(MenuDatei, QStringLiteral("&Beenden"), Qt::ALT | Qt::Key_F4, &TForm1::MenuDateiBeendenClick);
}

// EditInDaten comes first so that text still in the edit fields counts when Daten is compared with
// SaveDaten. SaveDaten is the copy taken after the last load or save, so "Speichern" is enabled
// exactly while the two differ. The other entries need a day, and FTagNr 0 means none.
void TForm1::DateiMenuUpdate()
{
    EditInDaten();
    const bool TagS = FTagNr != 0;
    Freigeben(MenuDateiSpeichern, !Daten.Ident(SaveDaten));
    Freigeben(MenuDateiClose, TagS);
    Freigeben(MenuDateiDrucken->menuAction(), TagS);
    Freigeben(MenuDateiSpeichernUnter, TagS);
}

// The title shows the file name alone, or "KeinName" when Dateiteil is empty. For example, a path
// ending in "Tag.MRV" gives "Tag.MRV - " followed by ProgrammTitel.
void TForm1::setFilename(const QString& AFilename)
{
    FFilename = AFilename;
    const QString Datei = Dateiteil();
    setWindowTitle((Datei.isEmpty() ? QStringLiteral("KeinName") : Datei) + QStringLiteral(" - ") + ProgrammTitel);
}

void TForm1::HinweisNeuerTag()
{
    setStatusText(TastenText(QKeySequence(Qt::CTRL | Qt::Key_N)) + QStringLiteral(" erzeugt einen neuen Tag"));
}

void TForm1::HinweisNeuerEintrag()
{
    setStatusText(TastenText(QKeySequence(Qt::CTRL | Qt::Key_E)) + QStringLiteral(" erzeugt einen neuen Eintrag"));
}

// An unknown format gets an information box that points to the homepage instead of an error with a
// reason, and the return keeps a second box from following.
void TForm1::LesefehlerMelden(const QString& ADatei, const TDateiFehler& AFehler)
{
    if (AFehler.Art == TDateiFehler::TArt::KeinTagebuch) {
        Plattform().Information(QStringLiteral("Das Dateiformat ist unbekannt!\r\nBitte installieren Sie die neueste "
                                               "Version von ")
                                + QStringLiteral(MEROVAN_HOMEPAGE) + u'.');
        return;
    }
    Plattform().Fehler(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.\n%2")
                           .arg(QDir::toNativeSeparators(ADatei), FehlerGrund(AFehler)));
}

// Keiner and System fall through to AFehler.Grund, the text the failing call supplied. Every other
// kind builds its own sentence, using the date and length carried in the error where the kind has
// them.
QString FehlerGrund(const TDateiFehler& AFehler)
{
    switch (AFehler.Art) {
    case TDateiFehler::TArt::Keiner:
    case TDateiFehler::TArt::System:
        break;
    case TDateiFehler::TArt::KeinTagebuch:
        return QStringLiteral("Die Datei ist kein Tagebuch.");
    case TDateiFehler::TArt::KeinName:
        return QStringLiteral("Es wurde kein Dateiname angegeben.");
    case TDateiFehler::TArt::FelderZuLang:
        return QStringLiteral("Die Feldnamen sind zusammen länger als %1 Zeichen.").arg(MaxTextLaenge);
    case TDateiFehler::TArt::KommentarZuLang:
        return QStringLiteral("Der Kommentar vom %1 ist %2 Zeichen lang; eine Datei kann höchstens %3 Zeichen je "
                              "Kommentar aufnehmen. Bitte kürzen Sie den Kommentar.")
            .arg(DatumText(AFehler.Datum))
            .arg(AFehler.Laenge)
            .arg(MaxTextLaenge);
    case TDateiFehler::TArt::EintragZuLang:
        return QStringLiteral("Ein Eintrag vom %1 ist länger als %2 Zeichen.")
            .arg(DatumText(AFehler.Datum))
            .arg(MaxTextLaenge);
    }
    return AFehler.Grund;
}

// The three dialogs live as members. DateiDialogVorbereiten sets Ordner and clears Dateiname
// before each show, so only the fixed parts are given here.
void TForm1::InitSaveOpenDialog()
{
    SaveDialog1 = TDateiDialog{QStringLiteral("Speichern unter"),
                               QStringLiteral("Datendateien (*.MRV)"),
                               QStringLiteral("MRV"),
                               QString(),
                               QString(),
                               true};
    ImportDialog1 = TDateiDialog{QStringLiteral("Importieren"),
                                 QStringLiteral("Exporte (*.csv *.tsv *.txt *.json *.xml);;Alle Dateien (*)"),
                                 QString(),
                                 QString(),
                                 QString(),
                                 false};
    OpenDialog1 = TDateiDialog{QStringLiteral("Öffnen"),
                               QStringLiteral("Datendateien (*.MRV);;Alle Dateien (*.*)"),
                               QStringLiteral("MRV"),
                               QString(),
                               QString(),
                               false};
}

// Dateiteil is empty when FFilename names a folder, as after closing. The title, "Speichern" and
// AenderungenGeklaert read that as "no file yet".
QString TForm1::Dateiteil() const
{
    if (IstOrdner(FFilename))
        return {};
    return QFileInfo(FFilename).fileName();
}

void TForm1::DateiDialogVorbereiten(TDateiDialog& ADialog)
{
    // A dialog starts in the diary's own folder, or in DatenOrdner when there is no name at all.
    ADialog.Ordner = FFilename.isEmpty() ? DatenOrdner() : Ordnerteil(FFilename);
    ADialog.Dateiname.clear();
    // The focus is remembered here so that SetActiveControl can return it once the dialog closes.
    MerkActiveControl = QApplication::focusWidget();
}

// Writes Daten to FFilename, or, for "save as", to a name chosen in the dialog. It returns true
// only when the file was written, and callers use that to decide whether to go on.
bool TForm1::Speichern(bool SpeichernUnterS)
{
    QString Ziel = FFilename;
    if (SpeichernUnterS) {
        DateiDialogVorbereiten(SaveDialog1);
        // A backup on show: the dialog offers the diary it was made of, so restoring it is
        // Enter and the overwrite question.
        if (const QString Original = GesichertesOriginal(FFilename); !Original.isEmpty()) {
            SaveDialog1.Ordner = Ordnerteil(Original);
            SaveDialog1.Dateiname = QFileInfo(Original).fileName();
        }
        Ziel = Plattform().SpeichernDialog(this, SaveDialog1);
        // An empty name means the dialog was cancelled. Returning false makes AenderungenGeklaert
        // stop the open, close or quit that asked for the save.
        if (Ziel.isEmpty()) {
            SetActiveControl();
            return false;
        }
    }
    TDateiFehler Fehler;
    QString Unbestaetigt;
    // Made while the old file still has its name; it never stops the save.
    TSicherung Sicherung(Ziel);
    const bool OkS = Daten.SaveToFile(Ziel, &Fehler, &Unbestaetigt);
    // The backup is told whether the write succeeded.
    Sicherung.Abschliessen(OkS);
    if (OkS) {
        // The new name is taken only once the file is written, so a failed
        // "save as" leaves the diary tied to the file it came from.
        setFilename(Ziel);
        // After this, Daten equals SaveDaten, so "Speichern" is disabled and the question about
        // changes no longer comes.
        SaveDaten.Assign(Daten);
        // The new content has the name; the old is gone. Saying "not saved" would be untrue.
        if (!Unbestaetigt.isEmpty())
            Plattform().Fehler(QStringLiteral("Die Datei \"%1\" wurde gespeichert, aber das System bestätigt nicht, "
                                              "dass sie sicher auf dem Datenträger steht.\n%2")
                                   .arg(QDir::toNativeSeparators(Ziel), Unbestaetigt));
    } else {
        Plattform().Fehler(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.\n%2\n\n"
                                          "Ihre Änderungen sind nicht verloren, aber noch nicht gespeichert.")
                               .arg(QDir::toNativeSeparators(Ziel), FehlerGrund(Fehler)));
    }
    // Only "save as" took the focus through DateiDialogVorbereiten, so only it restores it.
    if (SpeichernUnterS)
        SetActiveControl();
    // The focus stays where it was and no box appears: without this the save would end in silence.
    if (OkS) {
        // When the backup failed, its reason replaces the file name in the message, and a failure
        // to remove an old backup is appended to either form.
        QString Text = Sicherung.Fehler().isEmpty()
            ? QStringLiteral("Gespeichert: %1").arg(Dateiteil())
            : QStringLiteral("Gespeichert, aber ohne Sicherung: %1").arg(Sicherung.Fehler());
        if (!Sicherung.Entfernfehler().isEmpty())
            Text += QStringLiteral(", die älteste Sicherung konnte nicht entfernt werden: %1")
                        .arg(Sicherung.Entfernfehler());
        Bestaetigen(Text);
    }
    return OkS;
}

// The enabled state of "Speichern" serves as the "unsaved changes" flag. True means the caller may
// go on: there is nothing to save, the user said "Nein", or the save succeeded. "Ja" saves,
// through "save as" when the diary has no file name yet. A cancel, or a failed or dropped save,
// gives false.
bool TForm1::AenderungenGeklaert()
{
    if (!Ausfuehrbar(MenuDatei, MenuDateiSpeichern))
        return true;
    switch (Plattform().Frage(QStringLiteral("Sollen die vorgenommenen Änderungen gespeichert werden?"), true)) {
    case TPlattform::TAntwort::Ja:
        return Speichern(Dateiteil().isEmpty());
    case TPlattform::TAntwort::Nein:
        return true;
    case TPlattform::TAntwort::Abbrechen:
        break;
    }
    return false;
}

void TForm1::MenuDateiOeffnenClick()
{
    DateiDialogVorbereiten(OpenDialog1);
    const QString Datei = Plattform().OeffnenDialog(this, OpenDialog1);
    // The file is chosen before the question about changes, so cancelling the dialog asks nothing.
    // Cancelling the question leaves the open diary untouched.
    if (Datei.isEmpty() || !AenderungenGeklaert()) {
        SetActiveControl();
        return;
    }
    TDateiFehler Fehler;
    // Gone between the dialog and the read: LoadFromFile takes a missing file as a new, empty
    // diary, which here would replace the open one under a name that has no file.
    if (!QFileInfo::exists(Datei)) {
        LesefehlerMelden(Datei, {TDateiFehler::TArt::System, SystemfehlerText(ENOENT)});
    } else if (Daten.LoadFromFile(Datei, &Fehler)) {
        setFilename(Datei);
        // Days count from 1, with 0 meaning none, so Daten.Count() shows the file's last day.
        setTagNr(Daten.Count());
        setTagDatenNr(TagDatenCount());
        CaptionZuweisen(true);
        EditZuweisen();
        EditSetFocus(0);
        HinweisNeuerEintrag();
        // The copy makes the freshly loaded diary count as unchanged.
        SaveDaten.Assign(Daten);
    } else {
        LesefehlerMelden(Datei, Fehler);
    }
    // A file that is not a diary leaves the diary as it was, and its unsaved
    // changes stay marked as such.
    SetActiveControl();
}

void TForm1::MenuDateiSpeichernClick()
{
    Speichern(Dateiteil().isEmpty());
}

void TForm1::MenuDateiSpeichernUnterClick()
{
    Speichern(true);
}

void TForm1::MenuDateiCloseClick()
{
    if (!AenderungenGeklaert())
        return;
    // Both copies are emptied, so no changes remain to ask about.
    Daten.Clear();
    SaveDaten.Clear();
    // The folder is kept as the name: the next dialogs start there, and Dateiteil turns empty.
    setFilename(Ordnerteil(FFilename));
    // The settings are written with that folder as the file name.
    RegistryLadenSpeichern(false);
    // Day number 0 disables the day commands and the print submenu.
    setTagNr(0);
    setTagDatenNr(0);
    setDatum(Plattform().Heute());
    CaptionZuweisen(false);
    EditZuweisen();
    EditSetFocus(0);
    HinweisNeuerTag();
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    // Edits not yet taken into Daten must count, or quitting could drop them without a question.
    // CanClose false keeps the window open.
    EditInDaten();
    CanClose = AenderungenGeklaert();
}
