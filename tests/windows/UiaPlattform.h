#pragma once
// The seam for the UIA tests: the message boxes, the font dialog and the notification are the
// program's own (TQtPlattform), since what they hand to UI Automation is what is checked; today is
// fixed, sounds are counted instead of played, and the file dialogs, which no key of a test reaches
// when they are Windows' own, are answered from a queue.

#include "Plattform.h"
#include "QtPlattform.h"

#include <QStringList>

class TUiaPlattform final : public TPlattform {
public:
    // Installs itself as the seam until it is destroyed; today is AHeute.
    explicit TUiaPlattform(int AHeute = 42009);
    ~TUiaPlattform() override;

    QStringList Dateien;  // open and save dialogs, taken from the front; empty = cancelled
    int Piepse = 0;
    QStringList Klaenge;

    TAntwort Frage(const QString& AText, bool AbbrechenS) override { return FEcht.Frage(AText, AbbrechenS); }
    TAntwort Wahl(const QString& AText, const QString& AErster, const QString& AZweiter) override
    {
        return FEcht.Wahl(AText, AErster, AZweiter);
    }
    void Information(const QString& AText) override { FEcht.Information(AText); }
    void Fehler(const QString& AText) override { FEcht.Fehler(AText); }
    void Piep() override { ++Piepse; }
    void WavAbspielen(const QString& ADatei) override { Klaenge << ADatei; }
    void TonAbspielen(const QByteArray&, int) override {}
    void TonStoppen() override {}
    bool TonLaeuft() override { return false; }
    void Mitteilen(const QString& AText) override { FEcht.Mitteilen(AText); }
    int Heute() override { return FHeute; }
    QString OeffnenDialog(QWidget* AParent, const TDateiDialog& ADialog) override;
    QString SpeichernDialog(QWidget* AParent, TDateiDialog& ADialog) override;
    bool SchriftartDialog(QWidget* AParent, TSchriftart& ASchrift) override
    {
        return FEcht.SchriftartDialog(AParent, ASchrift);
    }
    bool DruckDialog(QWidget*, QPrinter&) override { return false; }
    bool DruckerVorhanden() override { return true; }
    int ShellOeffnen(QWidget*, const QString&, const QString&, const QString&, const QString&, int) override
    {
        return ShellFehlgeschlagen;
    }

private:
    QString Datei(const char* AWas);
    TQtPlattform FEcht;
    int FHeute;
    TPlattformEinsetzen FEinsetzen;
};
