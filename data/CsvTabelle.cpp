#include "CsvTabelle.h"

#include "Dateizugriff.h"
#include "LuUtils.h"
#include "TDaten.h"

#include <algorithm>
#include <array>

namespace {

QChar Zeichen(QChar c)
{
    return c;
}

QChar Zeichen(char c)
{
    return QLatin1Char(c);
}

bool MussQuoten(QChar c)
{
    return c == u';' || c == u'"' || c == u'\r' || c == u'\n';
}

// The cell of AWert appended to AText; a loaded day's values come as Latin-1 views of the file.
template <typename TView>
void FeldAnfuegen(QString& AText, TView AWert)
{
    if (!std::any_of(AWert.begin(), AWert.end(), [](auto c) { return MussQuoten(Zeichen(c)); })) {
        AText.append(AWert);
        return;
    }
    AText += u'"';
    for (auto c : AWert) {
        if (Zeichen(c) == u'"')
            AText += u'"';
        AText += Zeichen(c);
    }
    AText += u'"';
}

void FeldAnfuegen(QString& AText, QAnyStringView AWert)
{
    AWert.visit([&AText](auto V) {
        if constexpr (std::is_same_v<decltype(V), QUtf8StringView>)
            FeldAnfuegen(AText, QStringView(V.toString()));
        else
            FeldAnfuegen(AText, V);
    });
}

// dd.mm.yyyy, made once for all the day's rows, by hand: a day is one of many thousands.
std::array<QChar, 10> DatumZelle(int ADatum)
{
    int Jahr = 0, Monat = 0, Tag = 0;
    TagZuDatum(ADatum).getDate(&Jahr, &Monat, &Tag);
    const auto Ziffer = [](int z) { return QChar(char16_t(u'0' + z % 10)); };
    return {Ziffer(Tag / 10),    Ziffer(Tag),        u'.',
            Ziffer(Monat / 10),  Ziffer(Monat),      u'.',
            Ziffer(Jahr / 1000), Ziffer(Jahr / 100), Ziffer(Jahr / 10),
            Ziffer(Jahr)};
}

}

QString CsvFeld(const QString& AWert)
{
    QString Zelle;
    FeldAnfuegen(Zelle, QStringView(AWert));
    return Zelle;
}

QByteArray CsvTabelle(const TDaten& ADaten)
{
    const size_t Felder = size_t(ADaten.Felder.size());
    QString Text = QStringLiteral("Datum;Eintrag;");
    for (const QString& Name : ADaten.Felder) {
        FeldAnfuegen(Text, QStringView(Name));
        Text += u';';
    }
    Text += QLatin1String("Kommentar\r\n");
    std::vector<std::vector<QAnyStringView>> Eintraege;
    for (int i = 0; i < ADaten.Count(); ++i) {
        const TTag& T = ADaten.Tag(i);
        T.AlleZeilen(Eintraege);
        const std::array<QChar, 10> Datum = DatumZelle(T.Datum);
        // A day without entries still has its row, for its date and its comment.
        const int Zeilen = std::max(T.Count(), 1);
        for (int e = 0; e < Zeilen; ++e) {
            Text.append(Datum.data(), qsizetype(Datum.size()));
            Text += u';';
            if (e < T.Count())
                Text += QString::number(e + 1);
            Text += u';';
            for (size_t f = 0; f < Felder; ++f) {
                if (e < T.Count() && f < Eintraege[size_t(e)].size())
                    FeldAnfuegen(Text, Eintraege[size_t(e)][f]);
                Text += u';';
            }
            if (e == 0)
                FeldAnfuegen(Text, QStringView(T.Kommentar));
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
