/*
 * Tests the import of readings into a diary: Uebernehmen merges a parsed file or table into
 * TDaten, Vorauswahl picks target fields from names and kinds, NeueFelder proposes field names for
 * a new diary, and UebernahmeText words the TUebernahme counts. Inputs are written compactly:
 * Tagebuch builds a diary from day descriptions, Datei builds a TImportDatei from reading lines,
 * and Kurz renders the diary back for comparison. Merge tests run each case on the two diaries
 * from BeideFormen, one built in memory and one passed through Geladen, and expect the same diary
 * and summary from both. Uebernehmen takes the TImportZuordnung from Vorauswahl and the field
 * kinds in the order of the field names.
 */
#include "Uebernahme.h"

#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;
using enum TFeldart;

// Registers the types with QMetaType so that QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(TUebernahme)
Q_DECLARE_METATYPE(TSensorDichte)

namespace {

// Converts "2026-11-30" to the day number that TTag and TUebernahme use; Iso below does the
// reverse for rendering.
int Tag(const QString& AIso)
{
    return DatumZuTag(QDate::fromString(AIso, Qt::ISODate));
}

QString Iso(int ATag)
{
    return TagZuDatum(ATag).toString(Qt::ISODate);
}

// A diary from short descriptions: "2026-11-30|08:00;120|#Sport" is a day with one entry of two
// lines and the comment "Sport"; each entry is padded to the field names as a loaded diary is.
TDaten Tagebuch(const QStringList& AFelder, const QStringList& ATage)
{
    TDaten D;
    D.Felder = AFelder;
    for (const QString& Beschreibung : ATage) {
        // Part 0 is the date; every later part is either a comment, marked by a leading hash that
        // mid(1) drops, or an entry whose lines are split at semicolons. A date alone, as in
        // "2026-12-02", gives a day without entries.
        const QStringList Teile = Beschreibung.split(u'|');
        TTag T(Tag(Teile[0]));
        for (qsizetype e = 1; e < Teile.size(); ++e) {
            // A second hash part would replace the first.
            if (Teile[e].startsWith(u'#'))
                T.Kommentar = Teile[e].mid(1);
            else
                T.Add(Teile[e].split(u';'));
        }
        D.Add(T);
    }
    return D;
}

// The diary written back in that form, the comments apart, with their line ends as "/".
QStringList Kurz(const TDaten& ADaten)
{
    QStringList L;
    for (int i = 0; i < ADaten.Count(); ++i) {
        const TTag& T = ADaten.Tag(i);
        QString S = Iso(T.Datum);
        for (const QStringList& E : T.Eintraege())
            S += u'|' + E.join(u';');
        if (!T.Kommentar.isEmpty())
            S += u"|#"_s + QString(T.Kommentar).replace(u"\r\n"_s, u"/"_s);
        L << S;
    }
    return L;
}

// Readings from lines "2026-11-30 08:00 S 120": the kind as a letter (S sensor, C scan, T strip,
// I rapid and L long insulin, K carbohydrates, E ketone, N note), the value with a point, "6.5m"
// in mmol/L, HI or LO; a note's text is the rest of the line.
TImportDatei Datei(const QStringList& AZeilen)
{
    TImportDatei F;
    F.Format = u"Test"_s;
    for (const QString& Z : AZeilen) {
        TImportWert W;
        // The line is split at single spaces: field 0 is the date, field 1 the time, field 2 the
        // kind letter, and the rest the value.
        W.Datum = Tag(Z.section(u' ', 0, 0));
        const QTime Zeit = QTime::fromString(Z.section(u' ', 1, 1), u"HH:mm"_s);
        // Minute of the day; for example, 08:05 gives 8 · 60 + 5 = 485.
        W.Minute = Zeit.hour() * 60 + Zeit.minute();
        const QString Art = Z.section(u' ', 2, 2);
        // For a letter outside the table, QHash::value returns a default-constructed TImportArt.
        W.Art = QHash<QString, TImportArt>{{u"S"_s, TImportArt::Sensor},      {u"C"_s, TImportArt::Scan},
                                           {u"T"_s, TImportArt::Streifen},    {u"I"_s, TImportArt::InsulinSchnell},
                                           {u"L"_s, TImportArt::InsulinLang}, {u"K"_s, TImportArt::Kohlenhydrate},
                                           {u"E"_s, TImportArt::Keton},       {u"N"_s, TImportArt::Notiz}}
                    .value(Art);
        // Taking fields 3 to the end keeps inner and edge spaces, so "09:00 N  schon da " hands
        // over " schon da ", and the Notizen row expects it to match the comment line "09:00 schon
        // da".
        const QString Wert = Z.section(u' ', 3);
        if (W.Art == TImportArt::Notiz) {
            W.Text = Wert;
        } else if (Wert == u"HI"_s || Wert == u"LO"_s) {
            // HI and LO carry no number, only the limit they stand for.
            W.Grenze = Wert == u"HI"_s ? TGrenzwert::Hoch : TGrenzwert::Niedrig;
        } else {
            W.Mmol = Wert.endsWith(u'm');
            W.Wert = Wert.chopped(W.Mmol ? 1 : 0).toDouble();
        }
        F.Werte.push_back(W);
    }
    return F;
}

// Parallel lists: the kind at each index belongs to the field name at the same index, as
// Vorauswahl and Uebernehmen take them.
const QStringList Standardfelder{u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s, u"KH"_s};
const QList<TFeldart> Standardarten{Uhrzeit, BlutzuckerMgdl, SummeJeTag, SummeJeTag};

// The diary as it is built and as the program has it after loading, whose days read their entries
// from the file's bytes.
QList<std::pair<const char*, TDaten>> BeideFormen(const TDaten& ADaten)
{
    // Both forms start from the same content; the merge tests require the same result from each,
    // so the outcome may not depend on how a day holds its entries.
    return {{"gebaut", TDaten(ADaten)}, {"geladen", Geladen(ADaten)}};
}

}

class TestUebernahme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Readings merged with the preselected fields: where each value goes, which entries it fills
    // and which are new, and what the summary says.
    void Zusammenfuehren_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QList<TFeldart>>("Arten");
        QTest::addColumn<QStringList>("Vorher");
        QTest::addColumn<QStringList>("Werte");
        QTest::addColumn<TSensorDichte>("Dichte");
        QTest::addColumn<QStringList>("Nachher");
        QTest::addColumn<QString>("Zusammenfassung");
        QTest::addColumn<QString>("LetzterTag");
        // ErsterEintrag is the 0-based position, within LetzterTag's day, of the first entry that
        // received a value, or -1 when that day got none, as in "Notizen", where 2026-12-01 gains
        // only comment lines.
        QTest::addColumn<int>("ErsterEintrag");
        // Alle keeps every sensor reading; the Viertelstunde and Stunde rows thin them out.
        const TSensorDichte Alle = TSensorDichte::Alle;

        // The values arrive out of order; the three at 08:00 share one entry, and 08:05 follows it
        // with its other fields empty: 4 values in 2 entries.
        QTest::newRow("eine Minute, ein Eintrag")
            << Standardfelder << Standardarten << QStringList()
            << QStringList{u"2026-11-30 08:05 S 125"_s, u"2026-11-30 08:00 S 120"_s, u"2026-11-30 08:00 I 4"_s,
                           u"2026-11-30 08:00 K 50"_s}
            << Alle << QStringList{u"2026-11-30|08:00;120;4;50|08:05;125;;"_s}
            << u"Übernommen: 4 Werte in 2 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;

        // The strip's 118 finds the 08:00 glucose field taken, so it opens a second 08:00 entry,
        // while the insulin fills the first entry's free field.
        QTest::newRow("zweiter Zucker derselben Minute")
            << Standardfelder << Standardarten << QStringList()
            << QStringList{u"2026-11-30 08:00 S 120"_s, u"2026-11-30 08:00 T 118"_s, u"2026-11-30 08:00 I 4"_s} << Alle
            << QStringList{u"2026-11-30|08:00;120;4;|08:00;118;;"_s}
            << u"Übernommen: 3 Werte in 2 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;

        // Existing entries out of time order and one without a time: each new entry goes before the
        // first existing one of a later time, a free field of the same minute is filled.
        QTest::newRow("bestehende Eintraege")
            << Standardfelder << Standardarten << QStringList{u"2026-11-30|12:00;150;;|07:00;90;;|spaet;;;|18:00;;6;"_s}
            << QStringList{u"2026-11-30 10:00 S 100"_s, u"2026-11-30 12:00 I 5"_s, u"2026-11-30 20:00 S 130"_s,
                           u"2026-11-30 06:00 S 80"_s, u"2026-11-30 18:00 C 140"_s}
            << Alle
            << QStringList{u"2026-11-30|06:00;80;;|10:00;100;;|12:00;150;5;|07:00;90;;|spaet;;;|18:00;140;6;|20:00;130;;"_s}
            << u"Übernommen: 5 Werte in 5 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;

        // The existing "8:00" counts as the same minute as 08:00: the carbohydrates fill its free
        // field, and the 160 cannot overwrite 150, so it gets a new entry.
        QTest::newRow("besetztes Feld derselben Minute")
            << Standardfelder << Standardarten << QStringList{u"2026-11-30|8:00;150;4;"_s}
            << QStringList{u"2026-11-30 08:00 S 160"_s, u"2026-11-30 08:00 K 30"_s} << Alle
            << QStringList{u"2026-11-30|8:00;150;4;30|08:00;160;;"_s}
            << u"Übernommen: 2 Werte in 2 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;

        // The two readings already in the diary are counted and skipped; only 08:30 is added, at
        // position 2, which ErsterEintrag reports.
        QTest::newRow("ueberlappender Export")
            << Standardfelder << Standardarten << QStringList{u"2026-11-30|08:00;120;;|08:15;130;;"_s}
            << QStringList{u"2026-11-30 08:00 S 120"_s, u"2026-11-30 08:15 S 130"_s, u"2026-11-30 08:30 S 140"_s}
            << Alle << QStringList{u"2026-11-30|08:00;120;;|08:15;130;;|08:30;140;;"_s}
            << u"Übernommen: 1 Wert in 1 Eintrag an 1 Tag. 2 Werte waren schon im Tagebuch."_s << u"2026-11-30"_s << 2;

        // Only the diary's own value matches: a value of the same text at another time, in another
        // field, or the second of two in the file are new.
        QTest::newRow("schon da nur bei gleicher Zeit und gleichem Feld")
            << Standardfelder << Standardarten << QStringList{u"2026-11-30|08:00;4;;"_s}
            << QStringList{u"2026-11-30 08:00 I 4"_s, u"2026-11-30 09:00 S 4"_s, u"2026-11-30 08:00 S 4"_s,
                           u"2026-11-30 08:00 T 4"_s}
            << Alle << QStringList{u"2026-11-30|08:00;4;4;|08:00;4;;|09:00;4;;"_s}
            << u"Übernommen: 3 Werte in 3 Einträgen an 1 Tag. 1 Wert war schon im Tagebuch."_s << u"2026-11-30"_s << 0;

        // New days go in date order between the existing ones, and the entryless 2026-12-02 stays;
        // LetzterTag is the latest date reached, 2026-12-03, though the file lists it first.
        QTest::newRow("neue Tage zwischen den alten")
            << Standardfelder << Standardarten << QStringList{u"2026-11-30|07:00;90;;"_s, u"2026-12-02"_s}
            << QStringList{u"2026-12-03 08:00 S 100"_s, u"2026-12-01 08:00 S 110"_s, u"2026-11-29 08:00 I 2"_s} << Alle
            << QStringList{u"2026-11-29|08:00;;2;"_s, u"2026-11-30|07:00;90;;"_s, u"2026-12-01|08:00;110;;"_s,
                           u"2026-12-02"_s, u"2026-12-03|08:00;100;;"_s}
            << u"Übernommen: 3 Werte in 3 Einträgen an 3 Tagen."_s << u"2026-12-03"_s << 0;

        // 6.5 · 18.016 = 117.1, 11.8 · 18.016 = 212.6, 3.05 · 18.016 = 54.9.
        const QStringList Zucker{u"Uhrzeit"_s, u"BZ"_s};
        // In this field the mmol/L values are rounded to whole mg/dL: 117.1 to 117, 212.6 to 213
        // and 54.9 to 55.
        QTest::newRow("mmol/L in ein mg/dL-Feld")
            << Zucker << QList<TFeldart>{Uhrzeit, BlutzuckerMgdl} << QStringList()
            << QStringList{u"2026-11-30 08:00 S 6.5m"_s, u"2026-11-30 09:00 S 11.8m"_s, u"2026-11-30 10:00 T 3.05m"_s}
            << Alle << QStringList{u"2026-11-30|08:00;117|09:00;213|10:00;55"_s}
            << u"Übernommen: 3 Werte in 3 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;
        // 117 / 18.016 = 6.49, 213 / 18.016 = 11.82; 54 / 18.016 = 2.997.
        QTest::newRow("mg/dL in ein mmol/L-Feld")
            << Zucker << QList<TFeldart>{Uhrzeit, BlutzuckerMmol} << QStringList()
            << QStringList{u"2026-11-30 08:00 S 117"_s, u"2026-11-30 09:00 S 213"_s, u"2026-11-30 10:00 T 54"_s,
                           u"2026-11-30 11:00 T 7m"_s}
            << Alle << QStringList{u"2026-11-30|08:00;6,5|09:00;11,8|10:00;3,0|11:00;7,0"_s}
            << u"Übernommen: 4 Werte in 4 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;
        // A field counted as a mean keeps the file's unit; the glucose goes there when chosen by hand.
        QTest::newRow("HI und LO, keine Umrechnung in anderer Art")
            << QStringList{u"Uhrzeit"_s, u"BZ"_s, u"Sensor"_s} << QList<TFeldart>{Uhrzeit, BlutzuckerMmol, Mittelwert}
            << QStringList()
            << QStringList{u"2026-11-30 08:00 T HI"_s, u"2026-11-30 09:00 T LO"_s, u"2026-11-30 10:00 T 5.55m"_s}
            << Alle << QStringList{u"2026-11-30|08:00;HI;|09:00;LO;|10:00;5,6;"_s}
            << u"Übernommen: 3 Werte in 3 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;

        // Grams as BE (÷ 12) and KE (÷ 10); insulin with up to two decimals; ketone with one.
        QTest::newRow("BE, Insulin, Keton")
            << QStringList{u"Zeit"_s, u"IE"_s, u"Lantus"_s, u"BE"_s, u"Keton"_s}
            << QList<TFeldart>{Uhrzeit, SummeJeTag, SummeJeTag, SummeJeTag, Mittelwert} << QStringList()
            << QStringList{u"2026-11-30 08:00 K 50"_s,   u"2026-11-30 08:00 I 4.40"_s, u"2026-11-30 12:00 K 48"_s,
                           u"2026-11-30 12:00 I 2.35"_s, u"2026-11-30 13:00 E 0.62"_s, u"2026-11-30 22:00 L 12"_s}
            << Alle << QStringList{u"2026-11-30|08:00;4,4;;4,2;|12:00;2,35;;4;|13:00;;;;0,6"_s}
            << u"Übernommen: 5 Werte in 3 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;
        // "ke" matches despite its case, so 55 g gives 55 ÷ 10 = 5,5, written with a decimal
        // comma; the long insulin goes to "Langsam" in its own 22:00 entry.
        QTest::newRow("KE und Langzeitinsulin")
            << QStringList{u"Uhrzeit"_s, u"ke"_s, u"Langsam"_s} << QList<TFeldart>{Uhrzeit, SummeJeTag, SummeJeTag}
            << QStringList() << QStringList{u"2026-11-30 08:00 K 55"_s, u"2026-11-30 22:00 L 12"_s} << Alle
            << QStringList{u"2026-11-30|08:00;5,5;|22:00;;12"_s} << u"Übernommen: 2 Werte in 2 Einträgen an 1 Tag."_s
            << u"2026-11-30"_s << 0;

        // The limit is five characters: 123456 and 123.45 have six each and are counted as left
        // out, while 12345 fits.
        QTest::newRow("zu lang fuer ein Feld")
            << Standardfelder << Standardarten << QStringList()
            << QStringList{u"2026-11-30 08:00 S 123456"_s, u"2026-11-30 08:00 I 123.45"_s,
                           u"2026-11-30 09:00 K 12345"_s}
            << Alle << QStringList{u"2026-11-30|09:00;;;12345"_s}
            << u"Übernommen: 1 Wert in 1 Eintrag an 1 Tag. 2 Werte mit mehr als 5 Zeichen nicht übernommen."_s
            << u"2026-11-30"_s << 0;

        // The spring day skips 02:00 to 03:00 in Europe/Berlin, the autumn day repeats it: the files
        // write wall-clock times, and both readings of the repeated hour stay.
        QTest::newRow("Zeitumstellung") << Standardfelder << Standardarten << QStringList()
                                        << QStringList{u"2026-03-29 02:30 S 110"_s, u"2026-10-25 02:05 S 120"_s,
                                                       u"2026-10-25 02:05 S 120"_s, u"2026-10-25 02:10 S 118"_s,
                                                       u"2026-10-25 02:10 S 122"_s}
                                        << Alle
                                        << QStringList{u"2026-03-29|02:30;110;;"_s,
                                                       u"2026-10-25|02:05;120;;|02:05;120;;|02:10;118;;|02:10;122;;"_s}
                                        << u"Übernommen: 5 Werte in 5 Einträgen an 2 Tagen."_s << u"2026-10-25"_s << 0;

        // The first sensor reading of each quarter hour in time, whatever the file's order; scans
        // and strips always.
        const QStringList Dicht{u"2026-11-30 08:20 S 104"_s, u"2026-11-30 08:15 S 103"_s, u"2026-11-30 08:10 S 102"_s,
                                u"2026-11-30 08:05 S 101"_s, u"2026-11-30 08:00 S 100"_s, u"2026-11-30 08:05 C 99"_s,
                                u"2026-11-30 09:10 S 110"_s, u"2026-11-30 09:00 T 98"_s};
        // The quarter hours run from the full hour. For 08:00 to 08:14 the earliest sensor
        // reading, 08:00, stays although the file lists it last, and 08:15 stays while 08:20 goes.
        // The scan at 08:05 and the strip at 09:00 stay regardless.
        QTest::newRow("je Viertelstunde")
            << Standardfelder << Standardarten << QStringList() << Dicht << TSensorDichte::Viertelstunde
            << QStringList{u"2026-11-30|08:00;100;;|08:05;99;;|08:15;103;;|09:00;98;;|09:10;110;;"_s}
            << u"Übernommen: 5 Werte in 5 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;
        // Per hour only the sensor readings at 08:00 and 09:10 remain; with the scan and the strip
        // that makes 4.
        QTest::newRow("je Stunde") << Standardfelder << Standardarten << QStringList() << Dicht << TSensorDichte::Stunde
                                   << QStringList{u"2026-11-30|08:00;100;;|08:05;99;;|09:00;98;;|09:10;110;;"_s}
                                   << u"Übernommen: 4 Werte in 4 Einträgen an 1 Tag."_s << u"2026-11-30"_s << 0;

        // Without a time field no entry tells its minute: the new ones follow the day's entries.
        QTest::newRow("ohne Uhrzeitfeld")
            << QStringList{u"Blutzucker"_s, u"Insulin"_s} << QList<TFeldart>{BlutzuckerMgdl, SummeJeTag}
            << QStringList{u"2026-11-30|130;"_s}
            << QStringList{u"2026-11-30 12:00 S 130"_s, u"2026-11-30 08:00 S 120"_s, u"2026-11-30 08:00 I 4"_s} << Alle
            << QStringList{u"2026-11-30|130;|120;4"_s}
            << u"Übernommen: 2 Werte in 1 Eintrag an 1 Tag. 1 Wert war schon im Tagebuch."_s << u"2026-11-30"_s << 1;

        // With nothing added the summary says so; the empty LetzterTag column stands for -1, and
        // no entry position is reported.
        QTest::newRow("nichts neu") << Standardfelder << Standardarten << QStringList{u"2026-11-30|08:00;120;;"_s}
                                    << QStringList{u"2026-11-30 08:00 S 120"_s} << Alle
                                    << QStringList{u"2026-11-30|08:00;120;;"_s}
                                    << u"Nichts übernommen. 1 Wert war schon im Tagebuch."_s << QString() << -1;

        // Notes go into the comment, each line with the time, characters beyond Latin-1 replaced;
        // a line the comment holds already is not added again.
        QTest::newRow("Notizen")
            << Standardfelder << Standardarten
            << QStringList{u"2026-11-30|#Sport"_s, u"2026-12-01|#09:00 schon da\r\n"_s}
            << QStringList{u"2026-11-30 08:00 N Pizza „groß“ – 5 €"_s, u"2026-11-30 12:30 N Łódź 😀"_s,
                           u"2026-12-01 07:00 N eins\nzwei||drei\r\n\r\n"_s, u"2026-12-01 09:00 N  schon da "_s,
                           u"2026-11-30 08:00 S 120"_s}
            << Alle
            << QStringList{u"2026-11-30|08:00;120;;|#Sport/08:00 Pizza \"groß\" - 5 EUR/12:30 ?ódz ?/"_s,
                           u"2026-12-01|#09:00 schon da/07:00 eins/07:00 zwei/07:00 drei/"_s}
            << u"Übernommen: 1 Wert in 1 Eintrag und 3 Notizen an 2 Tagen. 7 Zeichen in Notizen ersetzt."_s
            << u"2026-12-01"_s << -1;
    }
    void Zusammenfuehren()
    {
        QFETCH(QStringList, Felder);
        QFETCH(QList<TFeldart>, Arten);
        QFETCH(QStringList, Vorher);
        QFETCH(QStringList, Werte);
        QFETCH(TSensorDichte, Dichte);
        QFETCH(QStringList, Nachher);
        QFETCH(QString, Zusammenfassung);
        QFETCH(QString, LetzterTag);
        QFETCH(int, ErsterEintrag);
        // The leading :: picks the free function, because unqualified, Vorauswahl would name this
        // class's test slot.
        TImportZuordnung Z = ::Vorauswahl(Felder, Arten);
        // Overrides the preselected density, which Vorauswahl leaves at Alle.
        Z.Dichte = Dichte;
        for (auto& [Form, D] : BeideFormen(Tagebuch(Felder, Vorher))) {
            // Datei(Werte) is built anew for each form, and both merges get the same mapping and
            // kinds.
            const TUebernahme U = Uebernehmen(D, Datei(Werte), Z, Arten);
            // QVERIFY2 is used instead of QCOMPARE so that a failure names the form and shows the
            // whole merged diary.
            QVERIFY2(Kurz(D) == Nachher, qPrintable(QString::fromLatin1(Form) + u": "_s + Kurz(D).join(u"  "_s)));
            QCOMPARE(UebernahmeText(U), Zusammenfassung);
            // An empty LetzterTag in the table stands for -1.
            QCOMPARE(U.LetzterTag, LetzterTag.isEmpty() ? -1 : Tag(LetzterTag));
            QCOMPARE(U.ErsterEintrag, ErsterEintrag);
            // Every entry holds a line for each field, as the diary's own entries do.
            for (int i = 0; i < D.Count(); ++i) {
                for (const QStringList& E : D.Tag(i).Eintraege())
                    QVERIFY(E.size() >= Felder.size());
            }
        }
    }

    // The same file a second time adds nothing, and a file that overlaps adds only what is new.
    void Wiederholt_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QList<TFeldart>>("Arten");
        QTest::addColumn<QStringList>("Werte");
        // Zweites is the summary expected when the same readings are imported a second time.
        QTest::addColumn<QString>("Zweites");
        // The note is not among the four counted values; its lines are in the comment after the
        // first run, and the second run reports nothing taken.
        QTest::newRow("Sensor, Insulin, Notizen")
            << Standardfelder << Standardarten
            << QStringList{u"2026-11-30 08:00 S 120"_s, u"2026-11-30 08:00 I 4"_s, u"2026-11-30 08:00 C 118"_s,
                           u"2026-11-30 08:00 N Frühstück\nviel"_s, u"2026-12-01 22:00 K 12.5"_s}
            << u"Nichts übernommen. 4 Werte waren schon im Tagebuch."_s;
        // The file repeats readings; the second run finds all four, so the first must have kept
        // both copies of each.
        QTest::newRow("wiederholte Herbststunde, gleiche Werte")
            << Standardfelder << Standardarten
            << QStringList{u"2026-10-25 02:05 S 120"_s, u"2026-10-25 02:05 S 120"_s, u"2026-10-25 02:05 I 1"_s,
                           u"2026-10-25 02:05 I 1"_s}
            << u"Nichts übernommen. 4 Werte waren schon im Tagebuch."_s;
        // Without a time field the three equal doses are matched one by one, each to one stored
        // entry, so all three count as present.
        QTest::newRow("ohne Uhrzeitfeld, gleiche Dosen")
            << QStringList{u"Blutzucker"_s, u"Insulin"_s} << QList<TFeldart>{BlutzuckerMgdl, SummeJeTag}
            << QStringList{u"2026-11-30 08:00 I 4"_s, u"2026-11-30 12:00 I 4"_s, u"2026-11-30 18:00 I 4"_s}
            << u"Nichts übernommen. 3 Werte waren schon im Tagebuch."_s;
        // The second run converts 6.5 mmol/L to the same rounded mg/dL as the first and recognises
        // the stored HI.
        QTest::newRow("mmol/L gerundet in mg/dL")
            << Standardfelder << Standardarten << QStringList{u"2026-11-30 08:00 S 6.5m"_s, u"2026-11-30 08:05 S HI"_s}
            << u"Nichts übernommen. 2 Werte waren schon im Tagebuch."_s;
    }
    void Wiederholt()
    {
        QFETCH(QStringList, Felder);
        QFETCH(QList<TFeldart>, Arten);
        QFETCH(QStringList, Werte);
        QFETCH(QString, Zweites);
        const TImportZuordnung Z = ::Vorauswahl(Felder, Arten);
        TDaten D;
        D.Felder = Felder;
        // The first import goes into an empty diary that has only field names; its summary is not
        // checked here.
        Uebernehmen(D, Datei(Werte), Z, Arten);
        // Einmal is the state after one import; BeideFormen copies it, so G can change while
        // Einmal stays the reference.
        TDaten Einmal(D);
        for (auto& [Form, G] : BeideFormen(Einmal)) {
            QCOMPARE(UebernahmeText(Uebernehmen(G, Datei(Werte), Z, Arten)), Zweites);
            // Ident must find the diary unchanged by the second import.
            QVERIFY2(G.Ident(Einmal), Form);
        }
    }

    // A comment never grows beyond what the file holds: the note line that does not fit is left out.
    void KommentarVoll()
    {
        TDaten D = Tagebuch(Standardfelder, {u"2026-11-30"_s});
        // Leaves 20 characters of room below MaxTextLaenge.
        D.Tag(0).Kommentar = QString(MaxTextLaenge - 20, u'x');
        const TUebernahme U = Uebernehmen(
            D, Datei({u"2026-11-30 08:00 N kurz"_s, u"2026-11-30 09:00 N eine Notiz, die nicht mehr passt"_s}),
            ::Vorauswahl(Standardfelder, Standardarten), Standardarten);
        // 2 + 10 + 2 is the line break after the old text, "08:00 kurz" and its line end; the 6
        // characters left are too few for the second note line, which is dropped whole rather than
        // cut.
        QCOMPARE(D.Tag(0).Kommentar.size(), MaxTextLaenge - 20 + 2 + 10 + 2);
        QVERIFY(D.Tag(0).Kommentar.endsWith(u"x\r\n08:00 kurz\r\n"_s));
        QCOMPARE(UebernahmeText(U),
                 u"Übernommen: 1 Notiz an 1 Tag. 1 Notizzeile nicht übernommen, der "
                 u"Tageskommentar war voll."_s);
    }

    void Vorauswahl_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QList<TFeldart>>("Arten");
        // Sensor, scan, strip, rapid, long, carbohydrates, ketone, notes; then the time field.
        QTest::addColumn<QList<int>>("Ziele");
        // Short names for the two special targets keep the rows aligned.
        constexpr int N = NichtUebernehmen;
        constexpr int K = KommentarZiel;
        // Glucose from sensor, scan and strip all goes to the one glucose field; rapid and long
        // insulin, carbohydrates and ketone each find their own field, notes go to the comment,
        // and field 0 is the time field.
        QTest::newRow("gewohnte Felder") << QStringList{u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s,
                                                        u"Basal"_s,   u"KH"_s,         u"Keton"_s}
                                         << QList<TFeldart>{Uhrzeit,    BlutzuckerMgdl, SummeJeTag,
                                                            SummeJeTag, SummeJeTag,     Mittelwert}
                                         << QList<int>{1, 1, 1, 2, 3, 4, 5, K, 0};
        // A name counts only with the kind it needs; names compared without case and spaces.
        QTest::newRow("Art und Schreibweise")
            << QStringList{u"Notiz"_s, u" bolus"_s, u"insulin"_s, u"BZ mmol"_s, u"LANGzeit"_s, u"carbs"_s, u"Zeit"_s}
            << QList<TFeldart>{NichtAuswerten, Mittelwert, SummeJeTag, BlutzuckerMmol, SummeJeTag, Mittelwert, Uhrzeit}
            << QList<int>{3, 3, 3, 2, 4, 5, N, K, 6};
        // No name here leads to a target, so every kind and the time field stay N, while notes
        // still go to the comment.
        QTest::newRow("keine passenden Felder")
            << QStringList{u"Puls"_s, u"Insulinpumpe"_s, u"Depotwechsel"_s}
            << QList<TFeldart>{Mittelwert, SummeJeTag, NichtAuswerten} << QList<int>{N, N, N, N, N, N, N, K, N};
        // With two glucose fields, all three glucose kinds take the first, field 0; "depot" takes
        // the long insulin and KE the carbohydrates; with no ketone or time field, those stay N.
        QTest::newRow("Depot, KE, erstes Zuckerfeld")
            << QStringList{u"BZ"_s, u"Sensor"_s, u"IE"_s, u"depot"_s, u"KE"_s}
            << QList<TFeldart>{BlutzuckerMgdl, BlutzuckerMgdl, SummeJeTag, SummeJeTag, SummeJeTag}
            << QList<int>{0, 0, 0, 2, 3, 4, N, K, N};
    }
    void Vorauswahl()
    {
        QFETCH(QStringList, Felder);
        QFETCH(QList<TFeldart>, Arten);
        QFETCH(QList<int>, Ziele);
        const TImportZuordnung Z = ::Vorauswahl(Felder, Arten);
        // Ziel and UhrzeitFeld are put in one list so that a single comparison shows every target.
        QList<int> Ist(Z.Ziel.begin(), Z.Ziel.end());
        Ist << Z.UhrzeitFeld;
        QCOMPARE(Ist, Ziele);
        // Every row expects the density to start at Alle.
        QCOMPARE(Z.Dichte, TSensorDichte::Alle);
    }

    void NeueFelder_data()
    {
        QTest::addColumn<QStringList>("Werte");
        QTest::addColumn<QStringList>("Felder");
        // Notes need no field and a scan needs only glucose, so two names result; the mmol value
        // does not change the name.
        QTest::newRow("Sensor und Notizen") << QStringList{u"2026-11-30 08:00 N x"_s, u"2026-11-30 08:00 C 5m"_s}
                                            << QStringList{u"Uhrzeit"_s, u"Blutzucker"_s};
        // The names come in a fixed order, not the file's, which lists ketone first.
        QTest::newRow("alles") << QStringList{u"2026-11-30 08:00 E 0.1"_s, u"2026-11-30 08:00 K 5"_s,
                                              u"2026-11-30 08:00 L 5"_s, u"2026-11-30 08:00 I 5"_s,
                                              u"2026-11-30 08:00 T 5"_s}
                               << QStringList{u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s,
                                              u"Basal"_s,   u"KH"_s,         u"Keton"_s};
    }
    void NeueFelder()
    {
        QFETCH(QStringList, Werte);
        QFETCH(QStringList, Felder);
        QCOMPARE(::NeueFelder(Datei(Werte)), Felder);
    }

    void NeueFelderTabelle()
    {
        TImportDatei F;
        // A table format: its columns, not reading kinds, name the fields.
        F.Format = u"Andere Tabelle"_s;
        TImportTabelle T;
        T.Spalten
            = QStringList{u"Datum"_s, u"Zeit"_s, u"Glukose (mg/dL)"_s, u" "_s, u"Spalte 5"_s, u"Kohlenhydrate ≈"_s};
        T.DatumSpalte = 0;
        T.UhrzeitSpalte = 1;
        F.Tabelle = T;
        QCOMPARE(::NeueFelder(F),
                 (QStringList{u"Uhrzeit"_s, u"Glukose (mg/dL)"_s, u"Spalte 5"_s, u"Kohlenhydrate ?"_s}));
    }

    // "Andere Tabelle": a row stays together in one entry, texts trimmed, a text of more than five
    // characters left out and counted, the time column into the time field.
    void Tabelle_data()
    {
        QTest::addColumn<QStringList>("Vorher");
        QTest::addColumn<QStringList>("Zeilen");  // "2026-11-30 08:00|Blutzucker|Insulin|Notiz"
        QTest::addColumn<QStringList>("Nachher");
        QTest::addColumn<QString>("Zusammenfassung");
        // The padded " 120 " is trimmed and, with its insulin, fills the 08:00 entry beside the
        // existing "x"; the second row's 130 and "y" stay together in a new 08:00 entry, and 07:00
        // goes before both: 5 values, 3 entries.
        QTest::newRow("Zeilen derselben Minute")
            << QStringList{u"2026-11-30|08:00;;;x"_s}
            << QStringList{u"2026-11-30 08:00| 120 |4|"_s, u"2026-11-30 08:00|130||y"_s, u"2026-11-30 07:00|90||"_s}
            << QStringList{u"2026-11-30|07:00;90;;|08:00;120;4;x|08:00;130;;y"_s}
            << u"Übernommen: 5 Werte in 3 Einträgen an 1 Tag."_s;
        // The first row's 120 and 4 are already present, and "Abendessen" has more than five
        // characters; "5,5€" is expected to be left out as well and counted with it, with one
        // replaced character reported, while "ca. 4" has exactly five characters and fits.
        QTest::newRow("schon da und zu lang")
            << QStringList{u"2026-11-30|08:00;120;4;"_s}
            << QStringList{u"2026-11-30 08:00|120|4|Abendessen"_s, u"2026-12-01 08:00|5,5€|ca. 4|"_s}
            << QStringList{u"2026-11-30|08:00;120;4;"_s, u"2026-12-01|08:00;;ca. 4;"_s}
            << u"Übernommen: 1 Wert in 1 Eintrag an 1 Tag. 2 Werte waren schon im Tagebuch. 2 Werte mit mehr als "
               u"5 Zeichen nicht übernommen. 1 Zeichen in Notizen ersetzt."_s;
        // A table without times: after the day's timed entries, the time field left empty, and a value
        // the day holds already found by the day alone.
        QTest::newRow("ohne Uhrzeit") << QStringList{u"2026-11-30|08:00;120;;|07:00;;2;"_s}
                                      << QStringList{u"2026-11-30|95||"_s, u"2026-11-30|120||"_s}
                                      << QStringList{u"2026-11-30|08:00;120;;|07:00;;2;|;95;;"_s}
                                      << u"Übernommen: 1 Wert in 1 Eintrag an 1 Tag. 1 Wert war schon im Tagebuch."_s;
    }
    void Tabelle()
    {
        QFETCH(QStringList, Vorher);
        QFETCH(QStringList, Zeilen);
        QFETCH(QStringList, Nachher);
        QFETCH(QString, Zusammenfassung);
        const QStringList Felder{u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s, u"Notiz"_s};
        TTabellenWerte W;
        for (const QString& Z : Zeilen) {
            const QStringList Teile = Z.split(u'|');
            // A row without a time has no second word, so the QTime is invalid and the minute
            // becomes -1.
            const QTime Zeit = QTime::fromString(Teile[0].section(u' ', 1, 1), u"HH:mm"_s);
            // The placeholder takes column 0, the time field's place, so the row's three texts
            // line up with Blutzucker, Insulin and Notiz; the expected diaries show the time in
            // that column, never the placeholder.
            W.Zeilen.push_back({Tag(Teile[0].section(u' ', 0, 0)),
                                Zeit.isValid() ? Zeit.hour() * 60 + Zeit.minute() : -1,
                                QStringList{u"unbenutzt"_s} + Teile.mid(1)});
        }
        // Both forms are merged from the same table W and must give the same diary and summary.
        for (auto& [Form, D] : BeideFormen(Tagebuch(Felder, Vorher))) {
            const TUebernahme U = Uebernehmen(D, W, 0);
            QVERIFY2(Kurz(D) == Nachher, qPrintable(QString::fromLatin1(Form) + u": "_s + Kurz(D).join(u"  "_s)));
            QCOMPARE(UebernahmeText(U), Zusammenfassung);
        }
    }

    void Text_data()
    {
        QTest::addColumn<TUebernahme>("Uebernahme");
        QTest::addColumn<QString>("Text");
        // Sets only the three main counts; every other member of TUebernahme keeps its default.
        const auto U = [](qsizetype AWerte, qsizetype AEintraege, qsizetype ATage) {
            TUebernahme E;
            E.Werte = AWerte;
            E.Eintraege = AEintraege;
            E.Tage = ATage;
            return E;
        };
        // Counts of 1 give the singular forms Wert, Eintrag and Tag.
        QTest::newRow("Einzahl") << U(1, 1, 1) << u"Übernommen: 1 Wert in 1 Eintrag an 1 Tag."_s;
        TUebernahme Jahr = U(105120, 105120, 365);
        // Counts are grouped in thousands with a point: 105120 reads 105.120.
        QTest::newRow("Tausender") << Jahr << u"Übernommen: 105.120 Werte in 105.120 Einträgen an 365 Tagen."_s;
        TUebernahme Beispiel = U(8000, 7950, 91);
        Beispiel.SchonDa = 40;
        Beispiel.Unlesbar = 2;
        Beispiel.UnlesbarZeile = 17;
        Beispiel.UnlesbarText = u"31-02-2025 08:00"_s;
        // With several unreadable lines the text gives their count and quotes one line as an
        // example.
        QTest::newRow("Beispiel") << Beispiel
                                  << u"Übernommen: 8.000 Werte in 7.950 Einträgen an 91 Tagen. 40 Werte waren schon im "
                                     u"Tagebuch. 2 Zeilen nicht lesbar, zum Beispiel Zeile 17: \"31-02-2025 08:00\"."_s;
        TUebernahme Eine = U(1000, 999, 1);
        Eine.Unlesbar = 1;
        Eine.UnlesbarZeile = 1234;
        Eine.UnlesbarText = u"a\r\nb"_s;
        Eine.Ersetzt = 1;
        // A single unreadable line is named directly, and its "\r\n" shows as two spaces, "a  b";
        // the note on replaced characters comes before it.
        QTest::newRow("eine Zeile, ein Zeichen")
            << Eine
            << u"Übernommen: 1.000 Werte in 999 Einträgen an 1 Tag. 1 Zeichen in Notizen ersetzt. Zeile 1.234 "
               u"nicht lesbar: \"a  b\"."_s;
        TUebernahme OhneZeile;
        OhneZeile.Unlesbar = 3;
        OhneZeile.SchonDa = 1000;
        // Without an example line nothing is quoted; with no values taken, the text begins with
        // "Nichts übernommen".
        QTest::newRow("nichts, ohne Beispiel")
            << OhneZeile << u"Nichts übernommen. 1.000 Werte waren schon im Tagebuch. 3 Zeilen nicht lesbar."_s;
        TUebernahme Lang;
        Lang.Notizen = 1;
        Lang.Tage = 1;
        Lang.Unlesbar = 1;
        Lang.UnlesbarZeile = 2;
        Lang.UnlesbarText = QString(100, u'a');
        // A 100-character example is cut to 79 characters plus an ellipsis.
        QTest::newRow("langes Beispiel gekuerzt")
            << Lang << u"Übernommen: 1 Notiz an 1 Tag. Zeile 2 nicht lesbar: \"%1…\"."_s.arg(QString(79, u'a'));
    }
    void Text()
    {
        QFETCH(TUebernahme, Uebernahme);
        QFETCH(QString, Text);
        QCOMPARE(UebernahmeText(Uebernahme), Text);
    }
};

// Runs every private slot under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestUebernahme)
#include "TestUebernahme.moc"
