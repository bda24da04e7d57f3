#include "CsvTabelle.h"

#include "Dateizugriff.h"
#include "LuUtils.h"
#include "TDaten.h"

#include <algorithm>

namespace {

QString DatumZelle(int ADatum)
{
    int Jahr = 0, Monat = 0, Tag = 0;
    TagZuDatum(ADatum).getDate(&Jahr, &Monat, &Tag);
    const QChar Null(u'0');
    return QStringLiteral("%1.%2.%3").arg(Tag, 2, 10, Null).arg(Monat, 2, 10, Null).arg(Jahr, 4, 10, Null);
}

}

QString CsvFeld(const QString& AWert)
{
    if (!std::any_of(AWert.begin(), AWert.end(),
                     [](QChar c) { return c == u';' || c == u'"' || c == u'\r' || c == u'\n'; }))
        return AWert;
    QString Zelle = AWert;
    Zelle.replace(u'"', QLatin1String("\"\""));
    return u'"' + Zelle + u'"';
}

QByteArray CsvTabelle(const TDaten& ADaten)
{
    const int Felder = int(ADaten.Felder.size());
    QString Text = QStringLiteral("Datum;Eintrag;");
    for (const QString& Name : ADaten.Felder)
        Text += CsvFeld(Name) + u';';
    Text += QLatin1String("Kommentar\r\n");
    for (int i = 0; i < ADaten.Count(); ++i) {
        const TTag& T = ADaten.Tag(i);
        const TTagDaten Eintraege = T.Eintraege();
        const QString Datum = DatumZelle(T.Datum);
        // A day without entries still has its row, for its date and its comment.
        const int Zeilen = std::max(T.Count(), 1);
        for (int e = 0; e < Zeilen; ++e) {
            Text += Datum + u';';
            if (e < T.Count())
                Text += QString::number(e + 1);
            Text += u';';
            for (int f = 0; f < Felder; ++f) {
                if (e < T.Count())
                    Text += CsvFeld(Eintraege[e].value(f));
                Text += u';';
            }
            if (e == 0)
                Text += CsvFeld(T.Kommentar);
            Text += QLatin1String("\r\n");
        }
    }
    // With the byte order mark, spreadsheet programs take the text as UTF-8 without asking.
    return QByteArrayLiteral("\xEF\xBB\xBF") + Text.toUtf8();
}

bool CsvSpeichern(const QString& ADatei, const TDaten& ADaten, QString* AFehler)
{
    return DateiErsetzen(ADatei, CsvTabelle(ADaten), AFehler);
}
