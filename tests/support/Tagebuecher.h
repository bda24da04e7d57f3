#pragma once
// Small diaries the tests build again and again, and a diary as the program has it after loading.

#include "LuUtils.h"
#include "TDaten.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

// Two days of the fields Blutzucker and Insulin: Do., 01. Jänner 2015 with the comment AKommentar
// and the entries 120/4 and 95/8, Fr., 02. Jänner 2015 with the entry 140/6.
inline TDaten Beispieltage(const QString& AKommentar)
{
    TDaten D;
    D.Felder = QStringList{QStringLiteral("Blutzucker"), QStringLiteral("Insulin")};
    TTag A(42005);
    A.Kommentar = AKommentar;
    A.Add(QStringList{QStringLiteral("120"), QStringLiteral("4")});
    A.Add(QStringList{QStringLiteral("95"), QStringLiteral("8")});
    D.Add(A);
    TTag B(42006);
    B.Add(QStringList{QStringLiteral("140"), QStringLiteral("6")});
    D.Add(B);
    return D;
}

// Days from 42005 on, each with one entry of the given values.
inline TDaten GleicheTage(int AAnzahl, const QStringList& AFelder, const QStringList& AWerte)
{
    TDaten D;
    D.Felder = AFelder;
    for (int i = 0; i < AAnzahl; ++i) {
        TTag T(42005 + i);
        T.Add(AWerte);
        D.Add(T);
    }
    return D;
}

// Six days from Mo., 05. Jänner 2015 on, with these comments.
inline const QStringList& Kommentartexte()
{
    static const QStringList K{QStringLiteral("Zucker hoch\r\n"),
                               QStringLiteral(""),
                               QStringLiteral("Sport\r\nZUCKER gemessen\r\n"),
                               QStringLiteral("abc\r\n"),
                               QStringLiteral("Übelkeit, Ärger\r\n"),
                               QStringLiteral("Spaziergang Hauptstraße\r\n")};
    return K;
}

// Adds those six days to ADaten.
inline void KommentartageAnfuegen(TDaten& ADaten)
{
    for (int i = 0; i < Kommentartexte().size(); ++i) {
        TTag T(42009 + i);
        T.Kommentar = Kommentartexte()[i];
        ADaten.Add(T);
    }
}

// Day 0 of the diaries from short descriptions: Monday, 30 November 2026.
inline int Tag0()
{
    return DatumZuTag(QDate(2026, 11, 30));
}

// A diary from short descriptions, one a day: "3|7:30;120|12:00;95" is day 3 after Tag0 with two
// entries of two fields; "3|120|95" two entries of one field; "3" alone a day without entries.
// Every day gets the comment AKommentar.
inline TDaten Kurztagebuch(const QStringList& AFelder, const QStringList& ATage, const QString& AKommentar = QString())
{
    TDaten D;
    D.Felder = AFelder;
    for (const QString& Beschreibung : ATage) {
        const QStringList Teile = Beschreibung.split(u'|');
        TTag T(Tag0() + Teile[0].toInt());
        T.Kommentar = AKommentar;
        for (qsizetype e = 1; e < Teile.size(); ++e)
            T.Add(Teile[e].split(u';'));
        D.Add(T);
    }
    return D;
}

// The same diary as the program has it after loading: the days read their lines from the file's bytes.
inline TDaten Geladen(const TDaten& ADaten)
{
    QByteArray Bytes;
    TDaten L;
    if (!ADaten.SaveToBytes(Bytes) || !L.LoadFromBytes(Bytes))
        qFatal("Tagebuch nicht geladen");
    return L;
}
