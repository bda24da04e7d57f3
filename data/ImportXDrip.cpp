// xDrip+'s "SiDiary" export: semicolons, the sensor's rows, then the calibrations, then the
// treatments, each block in time order; a note's line breaks written as "||".

#include "ImportZeilen.h"

using namespace Qt::StringLiterals;

namespace {

// Recognised from the first line alone, which must start with "DAY;" and name the sensor column.
bool Erkennt(const TImportQuelle& AQuelle)
{
    return !AQuelle.Zeilen.empty() && AQuelle.Zeilen[0].startsWith(u"DAY;") && AQuelle.Zeilen[0].contains(u"UDT_CGMS");
}

void Lesen(const TImportQuelle& AQuelle, TImportDatei& ADatei)
{
    ADatei.Format = u"xDrip+ (SiDiary)"_s;
    // Reads the whole text with semicolon as the delimiter; the first record is the header.
    TTabellenLeser Leser(AQuelle.Text, u';');
    if (!Leser.Naechste())
        return;
    const TKopf Kopf(Leser.Felder());
    const auto& K = Kopf.Sicht;
    const int Tag = SpalteFinden(K, u"DAY");
    const int Uhrzeit = SpalteFinden(K, u"TIME");
    // Only day and time are required. Other missing columns give -1, which Feld turns into empty
    // fields.
    if (Tag < 0 || Uhrzeit < 0) {
        ADatei.Fehler = TImportFehler::SpalteFehlt;
        ADatei.FehlerDetail = Tag < 0 ? u"DAY"_s : u"TIME"_s;
        return;
    }
    const int Sensor = SpalteFinden(K, u"UDT_CGMS");
    const int Blut = SpalteFinden(K, u"BG_LEVEL");
    const int Kh = SpalteFinden(K, u"CH_GR");
    const int Bolus = SpalteFinden(K, u"BOLUS");
    const int Bemerkung = SpalteFinden(K, u"REMARK");

    TZeilenSammler Sammler(ADatei, AQuelle.Zone);
    while (Leser.Naechste()) {
        std::vector<TImportWert> Werte;
        // Each reader runs even after another fails, because Lesbar is placed last in each &&. The
        // row's values are all collected, but one bad field makes the whole row unreadable.
        bool Lesbar = GlukoseLesen(Leser.Feld(Sensor), TImportArt::Sensor, false, Werte);
        Lesbar = GlukoseLesen(Leser.Feld(Blut), TImportArt::Streifen, false, Werte) && Lesbar;
        Lesbar = MengeLesen(Leser.Feld(Kh), TImportArt::Kohlenhydrate, Werte) && Lesbar;
        Lesbar = MengeLesen(Leser.Feld(Bolus), TImportArt::InsulinSchnell, Werte) && Lesbar;
        if (Bemerkung >= 0 && Bemerkung < Leser.Anzahl()) {
            // The note is the last column and not quoted: a semicolon in it splits it.
            QString Text = Leser.Feld(Bemerkung).toString();
            // Fields after the note column are joined back with the semicolons that split them.
            for (int I = Bemerkung + 1; I < Leser.Anzahl(); ++I)
                Text.append(u';').append(Leser.Feld(I));
            Text.replace(u"||"_s, u"\n"_s);
            Text = Text.trimmed();
            if (!Text.isEmpty())
                Werte.push_back(Notiz(std::move(Text)));
        }
        if (!Lesbar) {
            Sammler.Unlesbar(Leser.Zeile(), Leser.Text());
            continue;
        }
        Sammler.Zeile(DatumUndZeit(Leser.Feld(Tag), Leser.Feld(Uhrzeit)), Leser.Feld(Tag), Leser.Zeile(), Leser.Text(),
                      std::move(Werte));
    }
    // Day first is given as this format's own order hint.
    Sammler.Abschliessen(TTagMonat::TagZuerst, AQuelle.TagMonat);
}

}  // namespace

TImportLeser XDripLeser()
{
    return {Erkennt, Lesen};
}
