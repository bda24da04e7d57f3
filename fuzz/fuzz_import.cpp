// Any bytes as an export: recognising and reading must never crash, hang or read past the end;
// every reading it gives has a real day and minute; a table's rows read back once its columns
// are picked; the texts of the dialog and the messages can be written for any result; and the
// readings merge into a diary that saves, and a second merge of them adds nothing.

#include "Import.h"
#include "TDaten.h"
#include "Uebernahme.h"

#include <QByteArray>
#include <QTimeZone>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t AGroesse)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(AData), qsizetype(AGroesse));
    static const QTimeZone Berlin("Europe/Berlin");
    // The first byte picks the caller's answer to the question of day and month.
    const TTagMonat Antwort = AGroesse ? TTagMonat(AData[0] % 3) : TTagMonat::Offen;
    const TImportDatei Datei = ImportLesen(Bytes, Antwort, Berlin);
    for (const TImportWert& Wert : Datei.Werte)
        if (Wert.Minute < 0 || Wert.Minute > 1439 || (Datei.Fehler != TImportFehler::Keiner))
            std::abort();
    if (!Datei.Mehrdeutig.isEmpty() && !Datei.Werte.empty())
        std::abort();
    ImportInhaltText(Datei);
    ImportFehlerText(Datei, QStringLiteral("x.csv"));
    TagMonatFrage(Datei);
    for (const TImportArt Art : AlleImportarten)
        ImportartZeile(Datei, Art);
    if (Datei.Tabelle) {
        const TImportTabelle& Tabelle = *Datei.Tabelle;
        if (Tabelle.Zeilen.size() != Tabelle.ZeilenNr.size())
            std::abort();
        QList<int> Spalten;
        for (int Spalte = -1; Spalte <= int(Tabelle.Spalten.size()); ++Spalte)
            Spalten += Spalte;
        const TTabellenWerte Werte
            = TabellenWerte(Tabelle, Tabelle.DatumSpalte, Tabelle.UhrzeitSpalte, Spalten, Antwort);
        for (const TTabellenZeile& Zeile : Werte.Zeilen)
            if (Zeile.Minute < -1 || Zeile.Minute > 1439 || Zeile.Werte.size() != Spalten.size())
                std::abort();
        // Columns the table does not have, as a careless caller might pass them.
        TabellenWerte(Tabelle, 1000, 999, {-5, 1000}, Antwort);
        TDaten Tagebuch;
        for (qsizetype f = 0; f < Spalten.size(); ++f)
            Tagebuch.Felder << QStringLiteral("F%1").arg(f);
        Uebernehmen(Tagebuch, Werte, 0);
        QByteArray Gespeichert;
        Tagebuch.SaveToBytes(Gespeichert);
    } else if (Datei.Fehler == TImportFehler::Keiner) {
        // Every kind into a field of its own, the notes into the comment.
        TDaten Tagebuch;
        Tagebuch.Felder
            = QStringList{QStringLiteral("Uhrzeit"), QStringLiteral("Blutzucker"), QStringLiteral("BZ mmol"),
                          QStringLiteral("Insulin"), QStringLiteral("Basal"),      QStringLiteral("BE"),
                          QStringLiteral("Keton")};
        const QList<TFeldart> Arten{TFeldart::Uhrzeit,    TFeldart::BlutzuckerMgdl, TFeldart::BlutzuckerMmol,
                                    TFeldart::SummeJeTag, TFeldart::SummeJeTag,     TFeldart::SummeJeTag,
                                    TFeldart::Mittelwert};
        TImportZuordnung Ziel;
        Ziel.Ziel = {1, 2, 1, 3, 4, 5, 6, KommentarZiel};
        Ziel.UhrzeitFeld = 0;
        Ziel.Dichte = TSensorDichte(AGroesse % 3);
        const TUebernahme Erstes = Uebernehmen(Tagebuch, Datei, Ziel, Arten);
        if (Erstes.Werte + Erstes.SchonDa + Erstes.ZuLang > qsizetype(Datei.Werte.size()))
            std::abort();
        const TUebernahme Zweites = Uebernehmen(Tagebuch, Datei, Ziel, Arten);
        if (Zweites.Werte != 0)
            std::abort();
        UebernahmeText(Erstes);
        QByteArray Gespeichert;
        Tagebuch.SaveToBytes(Gespeichert);
    }
    return 0;
}
