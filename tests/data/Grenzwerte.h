#pragma once
// Values no one types but a file can hold, written by another program or an import: numbers near
// the largest double, beyond it, almost equal at 10^16, tiny, and words a number parser might take.
// Each row: the field's kind and the days in short form (Kurztagebuch), one field.

#include "Feldarten.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(TFeldart)

struct TGrenzfall {
    const char* Name;
    TFeldart Art;
    QStringList Tage;
};

// AErste followed by ANullen zeros: "17" and 307 zeros is 1.7 · 10^308.
inline QString Ziffern(const QString& AErste, int ANullen)
{
    return AErste + QString(ANullen, u'0');
}

inline QList<TGrenzfall> Grenzfaelle()
{
    using namespace Qt::StringLiterals;
    const QString E300 = Ziffern(u"1"_s, 300), E308 = Ziffern(u"1"_s, 308), M17 = Ziffern(u"17"_s, 307);
    const QString Winzig = u"0,"_s + QString(299, u'0') + u"1"_s;  // 10^−300
    const QString Neunen = QString(400, u'9');
    QList<TGrenzfall> F{
        {"fast gleich bei 10^16", TFeldart::Mittelwert, {u"0|10000000000000000"_s, u"1|10000000000000002"_s}},
        {"fast gleich bei 10^16, Summen", TFeldart::SummeJeTag, {u"0|10000000000000000"_s, u"1|10000000000000002"_s}},
        {"10^300 zweimal", TFeldart::Mittelwert, {u"0|"_s + E300, u"1|"_s + E300}},
        {"10^308 zweimal", TFeldart::Mittelwert, {u"0|"_s + E308, u"1|"_s + E308}},
        {"1,7 · 10^308 zweimal, mg/dL", TFeldart::BlutzuckerMgdl, {u"0|"_s + M17, u"1|"_s + M17}},
        {"1,7 · 10^308 zweimal am Tag, Summen", TFeldart::SummeJeTag, {u"0|"_s + M17 + u"|"_s + M17, u"1|5"_s}},
        {"1,7 · 10^308 beider Vorzeichen", TFeldart::Mittelwert, {u"0|"_s + M17, u"1|-"_s + M17}},
        {"beider Vorzeichen, Mittel nahe null, mg/dL",
         TFeldart::BlutzuckerMgdl,
         {u"0|"_s + E300, u"1|-"_s + E300, u"2|0,0000000001"_s}},
        {"400 Ziffern", TFeldart::Mittelwert, {u"0|"_s + Neunen + u"|5"_s}},
        {"Wörter und Exponenten", TFeldart::Mittelwert, {u"0|nan|inf|1e400|-inf|5"_s}},
        {"Teile über dem größten double", TFeldart::SummeJeTag, {u"0|"_s + M17 + u"+"_s + M17 + u"|5"_s}},
        {"minus null", TFeldart::Mittelwert, {u"0|-0"_s, u"1|-0"_s}},
        {"winzig", TFeldart::Mittelwert, {u"0|"_s + Winzig, u"1|"_s + Winzig, u"2|"_s + Winzig}},
        {"winzig und groß", TFeldart::Mittelwert, {u"0|"_s + Winzig, u"1|"_s + M17}},
    };
    // Two weeks of the largest values in mmol/L: the GMI's mg/dL lie beyond the largest double.
    QStringList Wochen;
    for (int d = 0; d < 14; ++d)
        Wochen << u"%1|"_s.arg(d) + M17;
    F.append({"1,7 · 10^308 zwei Wochen, mmol/L", TFeldart::BlutzuckerMmol, Wochen});
    return F;
}

// The rows of a test's table of them: columns "Art" and "Tage".
inline void GrenzfaelleAlsZeilen()
{
    QTest::addColumn<TFeldart>("Art");
    QTest::addColumn<QStringList>("Tage");
    for (const TGrenzfall& F : Grenzfaelle())
        QTest::newRow(F.Name) << F.Art << F.Tage;
}
