// "Datei" → "Importieren...": an export read, the user's fields chosen, the readings merged.
// Nothing in the diary changes before the dialog's OK.

#include "Haupt.h"

#include "Dateizugriff.h"
#include "Einstellungen.h"
#include "Importieren.h"
#include "LuUtils.h"
#include "Plattform.h"
#include "Uebernahme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace {

// "3. April": a day and month (from 1) as the question's answer names them.
QString TagUndMonat(int ATag, int AMonat)
{
    return QStringLiteral("%1. %2").arg(ATag).arg(Datumsnamen().LangMonat[size_t(std::clamp(AMonat, 1, 12) - 1)]);
}

}

void TForm1::MenuDateiImportierenClick()
{
    MerkActiveControl = QApplication::focusWidget();
    if (ImportDialog1.Ordner.isEmpty())
        ImportDialog1.Ordner = FFilename.isEmpty() ? DatenOrdner() : Ordnerteil(FFilename);
    const QString Datei = Plattform().OeffnenDialog(this, ImportDialog1);
    if (Datei.isEmpty() || !Importieren(Datei)) {
        SetActiveControl();
        return;
    }
}

bool TForm1::Importieren(const QString& ADatei)
{
    // The next import starts where this one found its file.
    ImportDialog1.Ordner = Ordnerteil(ADatei);
    QString Grund;
    std::optional<TImportDatei> Erst = ImportLesenDatei(ADatei, &Grund);
    if (!Erst) {
        LesefehlerMelden(ADatei, {TDateiFehler::TArt::System, Grund});
        return false;
    }
    TTagMonat TagMonat = TTagMonat::Offen;
    // The rare file that must be read again with the user's answer is read from the disk again.
    TImportDatei Gelesen = std::move(*Erst);
    if (!Gelesen.Mehrdeutig.isEmpty()) {
        switch (Plattform().Wahl(TagMonatFrage(Gelesen), TagUndMonat(Gelesen.MehrdeutigTag, Gelesen.MehrdeutigMonat),
                                 TagUndMonat(Gelesen.MehrdeutigMonat, Gelesen.MehrdeutigTag))) {
        case TPlattform::TAntwort::Ja:
            TagMonat = TTagMonat::TagZuerst;
            break;
        case TPlattform::TAntwort::Nein:
            TagMonat = TTagMonat::MonatZuerst;
            break;
        case TPlattform::TAntwort::Abbrechen:
            return false;
        }
        std::optional<TImportDatei> Nochmal = ImportLesenDatei(ADatei, &Grund, TagMonat);
        if (!Nochmal) {
            LesefehlerMelden(ADatei, {TDateiFehler::TArt::System, Grund});
            return false;
        }
        Gelesen = std::move(*Nochmal);
    }
    if (Gelesen.Fehler != TImportFehler::Keiner) {
        Plattform().Fehler(ImportFehlerText(Gelesen, QDir::toNativeSeparators(ADatei)));
        return false;
    }

    // A diary without fields gets those the file needs, once the user agrees.
    QStringList Felder = Daten.Felder;
    QList<TFeldart> Arten;
    if (Felder.isEmpty()) {
        Felder = NeueFelder(Gelesen);
        if (Felder.isEmpty()
            || Plattform().Frage(QStringLiteral("Das Tagebuch hat noch keine Felder. Sollen die Felder %1 angelegt "
                                                "werden?")
                                     .arg(Felder.join(QStringLiteral(", "))),
                                 false)
                != TPlattform::TAntwort::Ja)
            return false;
        TDaten Leer;
        Leer.Felder = Felder;
        Arten = FeldartenRaten(Leer);
    } else {
        // The kinds the statistics take: guessed, or as the user set them there.
        QSettings S = Einstellungsspeicher();
        Arten = FeldartenLaden(S, Felder, FeldartenRaten(Daten));
    }
    const std::optional<TImportWahl> Wahl = ImportForm().Waehlen(Gelesen, Felder, Vorauswahl(Felder, Arten));
    if (!Wahl)
        return false;

    if (Daten.Felder != Felder) {
        Daten.Felder = Felder;
        Daten.MinTagDaten(int(Felder.size()));
    }
    TUebernahme Ergebnis;
    if (Gelesen.Tabelle) {
        const TTabellenWerte Zeilen
            = TabellenWerte(*Gelesen.Tabelle, Wahl->DatumSpalte, Wahl->UhrzeitSpalte, Wahl->Spalten, TagMonat);
        Ergebnis
            = Uebernehmen(Daten, Zeilen, Wahl->UhrzeitSpalte >= 0 ? Wahl->Zuordnung.UhrzeitFeld : NichtUebernehmen);
    } else {
        Ergebnis = Uebernehmen(Daten, Gelesen, Wahl->Zuordnung, Arten);
    }

    // The last day that received something, at its first new entry; else the window stays.
    CaptionZuweisen(false);
    int Tag = -1;
    for (int i = Daten.Count() - 1; i >= 0 && Tag < 0 && Ergebnis.LetzterTag >= 0; --i) {
        if (Daten.Tag(i).Datum == Ergebnis.LetzterTag)
            Tag = i;
    }
    if (Tag >= 0) {
        setTagNr(Tag + 1);
        // Notes alone name no entry: the day's first then.
        const int Anzahl = TagDatenCount();
        setTagDatenNr(Anzahl == 0 ? 0 : std::clamp(Ergebnis.ErsterEintrag + 1, 1, Anzahl));
    }
    EditZuweisen();
    Plattform().Information(UebernahmeText(Ergebnis));
    if (Tag >= 0)
        EditSetFocus(0);
    else
        SetActiveControl();
    return true;
}
