#pragma once
// What the windows of a chart share: the chart large above the buttons "Bild speichern...",
// "Drucken..." and "Schließen"; each step of the chart heard as its tone and said; Space plays the
// whole as tones, Space again stops, Escape stops before it closes; Ctrl+P prints one page.

#include "LuDialog.h"
#include "Plattform.h"
#include "Tonfolge.h"
#include <optional>

#include <QPointer>

#include <optional>

class QPainter;
class QPushButton;
class TAnsage;
class TSchrittBild;
class TWiedergabe;

class TBildFenster : public TLuDialog {
    Q_OBJECT

public:
    // The folder "Bild speichern..." starts in: the open diary's.
    void setOrdner(const QString& AOrdner) { FOrdner = AOrdner; }

    void SchalterEinrichten() override;

public Q_SLOTS:
    void BildSpeichernClick();
    void DruckenClick();

protected:
    // ABild becomes the window's chart; AName as TLuDialog's.
    TBildFenster(const char* AName, TSchrittBild* ABild, QWidget* AParent);

    // The chart without its cursor into ARect, for the picture file and the page.
    virtual void Malen(QPainter& AMaler, const QRect& ARect, const QColor& AText, const QColor& AHintergrund) const = 0;
    // The tone of step ASchritt.
    virtual TTon Ton(int ASchritt) const = 0;
    // The line above the printed picture, and the message when printing fails.
    virtual QString Drucktitel() const = 0;
    virtual QString Druckfehler() const = 0;
    // Before the picture is printed: a window that offers another page asks here; true when the
    // user printed that one (AGedruckt: what to tell) or cancelled, false to print the picture.
    virtual bool AnderesDrucken(std::optional<QString>& AGedruckt)
    {
        Q_UNUSED(AGedruckt);
        return false;
    }

    // Before the window shows: the picture's file name offered (a field name in it made safe).
    void BildVorbereiten(const QString& ADateiname);

    void Fokussieren() override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

    TSchrittBild* FBild;
    TWiedergabe* FWiedergabe;

private:
    // The chart moved to step ASchritt: its tone and its text.
    void SchrittGewechselt(int ASchritt);
    void SetActiveControl();

    QPushButton* SpeichernKnopf;
    QPushButton* DruckenKnopf;
    QPushButton* SchliessenKnopf;
    TAnsage* FAnsage;
    QString FOrdner;
    TDateiDialog FBildDialog;
    QPointer<QWidget> MerkActiveControl;
};

// A field name as part of a file name: what no file name may hold becomes "-".
QString DateinamenTeil(QString AName);
