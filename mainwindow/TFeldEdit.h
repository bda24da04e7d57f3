#pragma once

#include "LuZugang.h"

#include <QLineEdit>
#include <QSet>
#include <QValidator>

// An edit box of the main window. It selects its whole text however the focus
// arrives (Qt does so only for Tab and shortcuts), so typing replaces the value.
// That selection is the program's, not the user's: the screen reader is not told of it.
//
// A value the program shows stands whole, however long the diary holds it; the limit of
// Grenze() characters holds for what the user puts in, by keys, paste, drop or input method.
class TFeldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TFeldEdit(QWidget* AParent);
    int Tag = 0;

    void GanzMarkieren();

    // The most characters the user may put in; 0 for no limit.
    int Grenze() const { return FGrenze; }
    void setGrenze(int AGrenze);
    // Shows the program's value AText whole; the box counts as unchanged until the user edits it.
    void Zeigen(const QString& AText);
    // Whether the text differs from what the diary holds for the box, as Zeigen put it there or
    // Uebernommen marked it: only then is it the user's value, to be stored.
    bool VomBenutzerGeaendert() const { return text() != FUebernommen; }
    // The text is now the diary's: after it was stored.
    void Uebernommen() { FUebernommen = text(); }

protected:
    void focusInEvent(QFocusEvent* AEvent) override;

private:
    friend class TFeldPruefer;
    QValidator::State Pruefen(QString& AText, int& APos) const;
    void LaengeAnpassen();

    int FGrenze = 0;
    QString FGezeigt;
    QString FUebernommen;
    // The text before the edit being checked, and (hashed) the long texts held since Zeigen,
    // which undo and redo may bring back.
    QString FVorher;
    QSet<size_t> FGehalten;
};
