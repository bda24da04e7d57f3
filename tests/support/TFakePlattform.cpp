/*
 * Implements the platform seam with queues and records. Each question or dialog call first logs
 * what it was asked, then takes the front of its queue. An empty queue fails the running test and
 * returns the result of a cancel. The constructor installs the fake through FEinsetzen. Texte
 * filters the recorded messages by kind.
 */
#include "TFakePlattform.h"

#include <QPrinter>
#include <QTest>

TFakePlattform::TFakePlattform(int AHeute)
    : HeuteWert(AHeute)
    , FEinsetzen(*this)
{
}

// Filter is checked as well. It is taken only by a save dialog that received a file, so a filter
// queued for a cancelled save counts as left over.
TFakePlattform::~TFakePlattform()
{
    if (!Antworten.isEmpty() || !Dateien.isEmpty() || !Filter.isEmpty() || !Schriften.isEmpty() || !Drucke.isEmpty())
        QTest::qFail("scripted answers were left unused", __FILE__, __LINE__);
}

QStringList TFakePlattform::Texte(TArt AArt) const
{
    QStringList L;
    for (const TMeldung& M : Meldungen) {
        if (M.Art == AArt)
            L << M.Text;
    }
    return L;
}

// The question is recorded before the queue is checked, so an unanswered one still appears in
// Meldungen. The fallback is Abbrechen when a cancel button exists, and Nein otherwise.
TPlattform::TAntwort TFakePlattform::Frage(const QString& AText, bool AbbrechenS)
{
    Meldungen.append({TArt::Frage, AText, AbbrechenS, {}});
    if (Antworten.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unanswered question: ") + AText), __FILE__, __LINE__);
        return AbbrechenS ? TAntwort::Abbrechen : TAntwort::Nein;
    }
    return Antworten.takeFirst();
}

// A choice always offers a cancel, so an unanswered one falls back to Abbrechen.
TPlattform::TAntwort TFakePlattform::Wahl(const QString& AText, const QString& AErster, const QString& AZweiter)
{
    Meldungen.append({TArt::Frage, AText, true, {AErster, AZweiter}});
    if (Antworten.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unanswered question: ") + AText), __FILE__, __LINE__);
        return TAntwort::Abbrechen;
    }
    return Antworten.takeFirst();
}

void TFakePlattform::Information(const QString& AText)
{
    Meldungen.append({TArt::Information, AText, false, {}});
}

void TFakePlattform::Fehler(const QString& AText)
{
    Meldungen.append({TArt::Fehler, AText, false, {}});
}

void TFakePlattform::Piep()
{
    ++Piepse;
}

void TFakePlattform::WavAbspielen(const QString& ADatei)
{
    Klaenge.append(ADatei);
}

void TFakePlattform::TonAbspielen(const QByteArray& APcm, int ARate)
{
    Toene.append({APcm, ARate});
    FTonLaeuftS = true;
}

void TFakePlattform::TonStoppen()
{
    ++TonStopps;
    FTonLaeuftS = false;
}

bool TFakePlattform::TonLaeuft()
{
    return FTonLaeuftS;
}

void TFakePlattform::Mitteilen(const QString& AText)
{
    Mitteilungen.append(AText);
}

int TFakePlattform::Heute()
{
    return HeuteWert;
}

// The dialog is recorded even when no answer is queued. An empty string, queued or the fallback,
// means cancelled.
QString TFakePlattform::DateiAntwort(const TDateiDialog& ADialog, const char* AWas)
{
    DateiDialoge.append(ADialog);
    if (Dateien.isEmpty()) {
        QTest::qFail(AWas, __FILE__, __LINE__);
        return {};
    }
    return Dateien.takeFirst();
}

QString TFakePlattform::OeffnenDialog(QWidget*, const TDateiDialog& ADialog)
{
    return DateiAntwort(ADialog, "unanswered open dialog");
}

// Dateiname and FilterIndex change only on a confirmed save. A queued filter is consumed then, or
// left as the dialog had it when none is queued.
QString TFakePlattform::SpeichernDialog(QWidget*, TDateiDialog& ADialog)
{
    const QString Datei = DateiAntwort(ADialog, "unanswered save dialog");
    if (!Datei.isEmpty()) {
        ADialog.Dateiname = Datei;
        if (!Filter.isEmpty())
            ADialog.FilterIndex = Filter.takeFirst();
    }
    return Datei;
}

// nullopt is a cancel: ASchrift stays untouched and the result is false.
bool TFakePlattform::SchriftartDialog(QWidget*, TSchriftart& ASchrift)
{
    if (Schriften.isEmpty()) {
        QTest::qFail("unanswered font dialog", __FILE__, __LINE__);
        return false;
    }
    const std::optional<TSchriftart> F = Schriften.takeFirst();
    if (F)
        ASchrift = *F;
    return F.has_value();
}

// The PDF file and the page range are applied before the answer is taken, even when the queued
// answer is false. A range is set only when DruckVon is above 0.
bool TFakePlattform::DruckDialog(QWidget*, QPrinter& APrinter)
{
    if (Drucke.isEmpty()) {
        QTest::qFail("unanswered print dialog", __FILE__, __LINE__);
        return false;
    }
    if (!DruckDatei.isEmpty()) {
        APrinter.setOutputFormat(QPrinter::PdfFormat);
        APrinter.setOutputFileName(DruckDatei);
    }
    if (DruckVon > 0) {
        APrinter.setPrintRange(QPrinter::PageRange);
        APrinter.setFromTo(DruckVon, DruckBis);
    }
    return Drucke.takeFirst();
}

bool TFakePlattform::DruckerVorhanden()
{
    return DruckerS;
}

// Every call is logged and gets the same ShellErgebnis.
int TFakePlattform::ShellOeffnen(QWidget*, const QString& ADatei, const QString& AParameter, const QString& AOrdner,
                                 const QString& AVerb, int AAnzeige)
{
    ShellAufrufe.append({ADatei, AParameter, AOrdner, AVerb, AAnzeige});
    return ShellErgebnis;
}
