#pragma once
// A one-line box for a single date, typed and stepped part by part:
// "Mo, 05.01.2015 " with the parts weekday, day, month and year. The date
// never leaves the range MinDatum … MaxDatum. The rules are TDatumseingabe's; the box
// shows its text, hands it the keys, the clicks and the steps, and speaks.

#include "Datumseingabe.h"
#include "LuUpDown.h"

#include <QLineEdit>
#include <functional>

class TAnsage;

class TDatePicker : public QLineEdit {
    Q_OBJECT

public:
    // Date values are days since 30 December 1899; the box keeps whole days.
    explicit TDatePicker(QWidget* AOwner);
    ~TDatePicker() override;

    TUpDown* const UpDown;

    void Bounds(int ATop, int ALeft, int AWidth);

    int Top() const { return y(); }
    void setTop(int ATop);
    int Left() const { return x(); }
    void setLeft(int ALeft);
    int Width() const;
    void setWidth(int AWidth);
    double MinDatum() const { return FEingabe.MinDatum(); }
    void setMinDatum(double ADatum);
    double MaxDatum() const { return FEingabe.MaxDatum(); }
    void setMaxDatum(double ADatum);
    double Datum();
    void setDatum(double ADatum);
    int MarkiereNr() const { return FEingabe.MarkiereNr(); }
    void setMarkiereNr(int ANr);

    // The current part by name and value ("Monat 12"): said when a key chooses it, and the box's
    // description, said when the focus arrives.
    QString TeilInWorten() const { return FEingabe.TeilInWorten(); }
    TAnsage* Ansage() const { return FAnsage; }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void inputMethodEvent(QInputMethodEvent* AEvent) override;
    void moveEvent(QMoveEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TDatumseingabe FEingabe;
    TAnsage* FAnsage;

    // Runs a key, click or step unheard, then says what it changed: the date in words when it is
    // a new one or a part was finished by typing, the part when ATeilS (a key or click that
    // chooses the part) moved it.
    void Bedienen(const std::function<void()>& AHandlung, bool ATeilS);
    // Hands the rules the selection as it is now, runs AHandlung on them and shows the result.
    void Aendern(const std::function<void()>& AHandlung);
    void Zeigen();
    void Zeichen(QChar AZeichen);
    void Schritt(bool AHochS, int n);
    void DatumErneuern();
    void StufenAnbringen();
    int StufenBreite() const;
    void Piep();
};
