/*
 * Keeps the date box's state as one 15-character text, "Mo, 05.01.2015 ", with the weekday at 0,
 * the day at 4, the month at 7 and the year at 10, together with the marked part, the selection
 * and the caret. Zeichen fills a part's placeholders and moves on through setMarkiereNr, which
 * first lets CheckEingabe complete and bound the part being left. Schritt and setDatum rewrite the
 * whole text. Reading goes through Datum, which completes the marked part, and then through
 * GelesenerTag, which parses the text and keeps the result in range.
 */
#include "Datumseingabe.h"

#include "LuUtils.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Start and length of one part within the text. Teil maps 0 to 3 (weekday, day, month, year) to
// these, and any other number falls to the year.
struct TTeil {
    int Start;
    int Laenge;
};

TTeil Teil(int ANr)
{
    switch (ANr) {
    case 0:
        return {0, 2};
    case 1:
        return {4, 2};
    case 2:
        return {7, 2};
    default:
        return {10, 4};
    }
}

// "d.m.y" with three whole numbers and an existing date.
QDate AlsDatum(const QString& AText)
{
    const QStringList Teile = AText.split(u'.');
    if (Teile.size() != 3)
        return {};
    bool a = false, b = false, c = false;
    const int T = Teile[0].toInt(&a), M = Teile[1].toInt(&b), J = Teile[2].toInt(&c);
    // QDate is invalid for a day the month lacks, so "31.4.2015" yields an empty date.
    return a && b && c ? QDate(J, M, T) : QDate();
}

QString OhnePlatzhalter(QString AText)
{
    // Drops placeholders and the trailing space, so a half-typed day "4_" reads as "4".
    return AText.remove(u'_').remove(u' ');
}

}

TDatumseingabe::TDatumseingabe(int ADatum)
    : FMinDatum(ADatum)
    , FMaxDatum(ADatum)
{
    // With min and max both ADatum, the clamp in setDatum keeps the date. FMarkiereNr starts at 1,
    // so the day is marked and remembered.
    setDatum(ADatum);
}

QString TDatumseingabe::Wochentagsfeld(int ATag)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, and % 7 puts Sunday at index 0. A
    // one-letter name gets a leading space, so the text keeps its 15 characters.
    const QString Name = Datumsnamen().KurzTag[size_t(TagZuDatum(ATag).dayOfWeek() % 7)].left(2);
    return Name.size() == 1 ? u' ' + Name : Name;
}

void TDatumseingabe::setAuswahl(int AStart, int ALaenge, int AStelle)
{
    // A length of 0 or less means no selection, which is stored as start -1.
    if (ALaenge > 0) {
        FAuswahlStart = AStart;
        FAuswahlLaenge = ALaenge;
    } else {
        FAuswahlStart = -1;
        FAuswahlLaenge = 0;
    }
    FStelle = AStelle;
}

// As a line edit selects: the caret at the selection's end.
void TDatumseingabe::Auswaehlen(int AStart, int ALaenge)
{
    setAuswahl(AStart, ALaenge, AStart + ALaenge);
}

void TDatumseingabe::setStelle(int AStelle)
{
    setAuswahl(-1, 0, AStelle);
}

void TDatumseingabe::Markiere(bool MerkeS)
{
    const TTeil T = Teil(FMarkiereNr);
    Auswaehlen(T.Start, T.Laenge);
    if (MerkeS)
        FGemerkt = FText.mid(T.Start, T.Laenge);
}

// A selection is either empty or the whole marked part, so an edit can never
// reach into another part and break the fixed layout.
void TDatumseingabe::AufTeilBeschraenken()
{
    if (FAuswahlLaenge == 0 || FMarkiereNr == 0)
        return;
    const TTeil T = Teil(FMarkiereNr);
    if (FAuswahlStart != T.Start || FAuswahlLaenge != T.Laenge)
        Markiere(false);
}

void TDatumseingabe::CheckEingabe()
{
    if (FMarkiereNr == 0)
        return;
    // Selects the whole part again before rewriting it. Example: the day "4_" reads 4, is capped
    // at 31 and is written "04". A year "20__" reads 20, is raised to the minimum's year and is
    // capped at the maximum's year.
    Markiere(false);
    const TTeil T = Teil(FMarkiereNr);
    QString a = OhnePlatzhalter(FText.mid(T.Start, T.Laenge));
    bool ZahlS = false;
    int Zahl = a.toInt(&ZahlS);
    if (ZahlS && Zahl != 0) {
        int Grenze = FMarkiereNr == 1 ? 31 : 12;
        if (FMarkiereNr >= 3) {
            Zahl = std::max(Zahl, TagZuDatum(FMinDatum).year());
            Grenze = TagZuDatum(FMaxDatum).year();
        }
        a = QString::number(std::min(Zahl, Grenze));
    } else {
        // An empty, non-numeric or zero part takes back the value it had when it was marked.
        a = FGemerkt;
    }
    if (FMarkiereNr < 3) {
        if (a.size() == 1)
            a.prepend(u'0');
    } else {
        // A year shorter than four digits is filled with trailing zeros, which keeps the layout
        // fixed.
        while (a.size() < 4)
            a.append(u'0');
    }
    FText.replace(T.Start, T.Laenge, a);
    Auswaehlen(T.Start, int(a.size()));
    WochentagNachfuehren();
}

void TDatumseingabe::WochentagNachfuehren()
{
    // The weekday follows a date that exists; 31.04. keeps the one it had.
    const QDate D = AlsDatum(OhnePlatzhalter(FText.mid(4)));
    if (D.isValid())
        FText.replace(0, 2, Wochentagsfeld(DatumZuTag(D)));
}

void TDatumseingabe::setMinDatum(int ADatum)
{
    // Read before the bound changes, so the marked part is completed under the old range.
    const int Gelesen = Datum();
    FMinDatum = ADatum;
    if (Gelesen < ADatum)
        setDatum(ADatum);
}

void TDatumseingabe::setMaxDatum(int ADatum)
{
    const int Gelesen = Datum();
    FMaxDatum = ADatum;
    if (Gelesen > ADatum)
        setDatum(ADatum);
}

int TDatumseingabe::Datum()
{
    CheckEingabe();
    return GelesenerTag();
}

int TDatumseingabe::GelesenerTag() const
{
    const QString s = OhnePlatzhalter(FText.mid(4));
    if (s.isEmpty())
        return FMinDatum;
    const QDate D = AlsDatum(s);
    if (D.isValid())
        return std::clamp(DatumZuTag(D), FMinDatum, FMaxDatum);
    // A day the month does not have (31.04., 30.02.) reads as the month's last day.
    static const int Monatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool JahrS = false, MonatS = false;
    const int Jahr = s.mid(6, 4).toInt(&JahrS);
    const int Monat = s.mid(3, 2).toInt(&MonatS);
    if (!JahrS || !MonatS)
        return FMinDatum;
    // Example: 31.04.2015 fails AlsDatum, month 4 gives Monatstage[3] = 30, and the result is
    // 30.04.2015. February always takes 28 here.
    const QDate Ersatz(Jahr, Monat, Monat >= 1 && Monat <= 12 ? Monatstage[Monat - 1] : 30);
    return Ersatz.isValid() ? DatumZuTag(Ersatz) : FMinDatum;
}

void TDatumseingabe::setDatum(double ADatum)
{
    double x = ADatum;
    if (x < FMinDatum)
        x = FMinDatum;
    else if (x > FMaxDatum)
        x = FMaxDatum;
    // The clamp works on the double, and trunc then drops the fraction: 7305.9 becomes day 7305.
    const int Tag = int(std::trunc(x));
    const QDate D = TagZuDatum(Tag);
    FText = Wochentagsfeld(Tag) + QStringLiteral(", ") + QString::number(D.day()).rightJustified(2, u'0') + u'.'
        + QString::number(D.month()).rightJustified(2, u'0') + u'.' + QString::number(D.year()).rightJustified(4, u'0')
        + u' ';
    // Selects the marked part of the new text and stores its value as the one to fall back on.
    Markiere(true);
}

void TDatumseingabe::setMarkiereNr(int ANr)
{
    // Out-of-range numbers are clamped. The part being left is completed before the new part is
    // marked and remembered.
    const int v = std::clamp(ANr, 0, 3);
    if (v == FMarkiereNr)
        return;
    CheckEingabe();
    FMarkiereNr = v;
    Markiere(true);
}

void TDatumseingabe::Schritt(bool AHochS, int n)
{
    // Datum completes the marked part first, so stepping starts from what the text reads.
    const int Gelesen = Datum();
    if (FMarkiereNr == 0) {
        setDatum(Gelesen + (AHochS ? n : -n));
        return;
    }
    const QDate D = TagZuDatum(Gelesen);
    const QDate Min = TagZuDatum(FMinDatum);
    const QDate Max = TagZuDatum(FMaxDatum);
    const int Y = D.year(), M = D.month();
    if (FMarkiereNr == 1) {
        // Day steps stop at the month's first and last day, or at the range's end within its own
        // month, so 31.01. stepped up stays.
        const int Unten = Y == Min.year() && M == Min.month() ? Min.day() : 1;
        const int Oben = Y == Max.year() && M == Max.month() ? Max.day() : D.daysInMonth();
        if (AHochS ? D.day() >= Oben : D.day() <= Unten)
            return;
        setDatum(Gelesen + (AHochS ? 1 : -1));
    } else if (FMarkiereNr == 2) {
        const int Unten = Y == Min.year() ? Min.month() : 1;
        const int Oben = Y == Max.year() ? Max.month() : 12;
        if (AHochS ? M >= Oben : M <= Unten)
            return;
        // addMonths takes the target month's last day when it lacks this day, so 31.01. stepped up
        // gives 28.02. or 29.02.
        setDatum(DatumZuTag(D.addMonths(AHochS ? 1 : -1)));
    } else if (!AHochS && Y == Min.year()) {
        // In the range's first or last year, a year step goes straight to that end of the range.
        setDatum(FMinDatum);
    } else if (AHochS && Y == Max.year()) {
        setDatum(FMaxDatum);
    } else {
        setDatum(DatumZuTag(D.addMonths(AHochS ? 12 : -12)));
    }
}

bool TDatumseingabe::Zeichen(QChar AZeichen)
{
    if (FMarkiereNr == 0)
        return true;
    const TTeil T = Teil(FMarkiereNr);
    if (AZeichen == u'\b') {
        // Backspace fills the whole part with placeholders and selects it.
        FText.replace(T.Start, T.Laenge, QString(T.Laenge, u'_'));
        Markiere(false);
        return true;
    }
    // isDigit also accepts digits of other scripts, and the unicode check keeps only '0' to '9'.
    if (!AZeichen.isDigit() || AZeichen.unicode() > u'9')
        return true;
    AufTeilBeschraenken();
    // With the whole part selected, the first digit replaces it and the rest becomes placeholders.
    // The month "12" typed over with 3 becomes "3_", with the caret after the 3.
    if (FAuswahlLaenge > 0) {
        FText.replace(T.Start, T.Laenge, AZeichen + QString(T.Laenge - 1, u'_'));
        setStelle(T.Start + 1);
        return true;
    }
    const auto PlatzhalterS = [this] { return FStelle < FText.size() && FText[FStelle] == u'_'; };
    bool GesetztS = false;
    if (PlatzhalterS()) {
        FText[FStelle] = AZeichen;
        setStelle(FStelle + 1);
        GesetztS = true;
    }
    if (PlatzhalterS())
        return true;  // waits before the placeholder for the next digit
    // When the day or month is full, typing moves on to the next part, and setMarkiereNr completes
    // this part on the way.
    if (FMarkiereNr < 3) {
        setMarkiereNr(FMarkiereNr + 1);
        return true;
    }
    // The year typed to its end stays marked, with no part to move on to: the weekday follows now,
    // or the box would show it wrong beside the date it says until the part is left.
    if (GesetztS)
        WochentagNachfuehren();
    return GesetztS;
}

void TDatumseingabe::Angeklickt()
{
    const int s = FAuswahlLaenge > 0 ? FAuswahlStart : FStelle;
    // Positions 0 to 3 fall to the weekday, 4 to 6 to the day, 7 to 9 to the month, and 10 onwards
    // to the year.
    const int Neu = s < 4 ? 0 : s < 7 ? 1 : s < 10 ? 2 : 3;
    if (Neu != FMarkiereNr)
        setMarkiereNr(Neu);
    else
        AufTeilBeschraenken();  // a selection over several parts shrinks to the part it starts in
}

QString TDatumseingabe::DatumInWorten(int ATag)
{
    const QDate D = TagZuDatum(ATag);
    // dayName counts Monday as 1, as dayOfWeek does.
    return QStringLiteral("%1, %2. %3 %4")
        .arg(QLocale(QLocale::German).dayName(D.dayOfWeek(), QLocale::LongFormat))
        .arg(D.day())
        .arg(Datumsnamen().LangMonat[size_t(D.month() - 1)])
        .arg(D.year());
}

QString TDatumseingabe::TeilInWorten() const
{
    if (FMarkiereNr == 0)
        return QStringLiteral("Wochentag ")
            + QLocale(QLocale::German).dayName(TagZuDatum(GelesenerTag()).dayOfWeek(), QLocale::LongFormat);
    static const char* const Namen[] = {"Tag", "Monat", "Jahr"};
    const TTeil T = Teil(FMarkiereNr);
    // Without leading zero ("Tag 5", not "Tag null fünf"); a part half typed as it stands.
    const QString Wert = OhnePlatzhalter(FText.mid(T.Start, T.Laenge));
    bool ZahlS = false;
    const int Zahl = Wert.toInt(&ZahlS);
    // FMarkiereNr is 1 to 3 here, so minus one it indexes Namen.
    return QLatin1String(Namen[FMarkiereNr - 1]) + u' ' + (ZahlS ? QString::number(Zahl) : Wert);
}
