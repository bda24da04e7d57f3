#pragma once
// The rules of the date box without the box: its text "Mo, 05.01.2015 " with the parts weekday,
// day, month and year, the part that is marked, the caret, and what typing and stepping do to
// them. The text is the only copy of the date; it reads as a day in MinDatum … MaxDatum.

#include <QString>

class TDatumseingabe {
public:
    // Date values are day numbers; the range starts as the one day ADatum.
    explicit TDatumseingabe(int ADatum);

    // Always 15 characters; "_" stands for a digit of the marked part not typed yet.
    const QString& Text() const { return FText; }
    // No part is half typed.
    bool FertigS() const { return !FText.contains(u'_'); }

    // The selection and the caret as the box shows them (start -1 and length 0 without a
    // selection). The box hands over what the mouse or the screen reader made of them.
    int AuswahlStart() const { return FAuswahlStart; }
    int AuswahlLaenge() const { return FAuswahlLaenge; }
    int Stelle() const { return FStelle; }
    void setAuswahl(int AStart, int ALaenge, int AStelle);

    int MinDatum() const { return FMinDatum; }
    void setMinDatum(int ADatum);
    int MaxDatum() const { return FMaxDatum; }
    void setMaxDatum(int ADatum);
    // Completes the marked part first, then reads the text.
    int Datum();
    // The text as it reads now, a part half typed as it stands.
    int GelesenerTag() const;
    // Kept in the range and cut to a whole day; the marked part is selected anew.
    void setDatum(double ADatum);

    // 0 weekday, 1 day, 2 month, 3 year.
    int MarkiereNr() const { return FMarkiereNr; }
    void setMarkiereNr(int ANr);
    void CheckEingabe();

    // A typed character; '\b' empties the part. False when a digit found no place to go.
    bool Zeichen(QChar AZeichen);
    // The marked part a step up or down, the weekday by n days; a part at its end stays.
    void Schritt(bool AHochS, int n);
    // The caret or selection the mouse left: the part it begins in becomes the marked one.
    void Angeklickt();

    // The marked part by name and value, as the screen reader says it ("Monat 12").
    QString TeilInWorten() const;
    // "Samstag, 12. Dezember 2026".
    static QString DatumInWorten(int ATag);
    // Two characters of the short day name.
    static QString Wochentagsfeld(int ATag);

private:
    QString FText;
    int FMinDatum;
    int FMaxDatum;
    int FMarkiereNr = 1;
    // What the marked part held when it was marked: a part left empty or 0 gets it back.
    QString FGemerkt;
    int FAuswahlStart = -1;
    int FAuswahlLaenge = 0;
    int FStelle = 0;

    void Markiere(bool MerkeS);
    void AufTeilBeschraenken();
    // The weekday field set from the date the text shows; a day the month lacks keeps the one it had.
    void WochentagNachfuehren();
    void Auswaehlen(int AStart, int ALaenge);
    void setStelle(int AStelle);
};
