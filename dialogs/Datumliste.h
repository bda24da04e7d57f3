#pragma once
// The dialog "Gehe zu Tag": every day of the diary, newest first, to pick the
// day to go to.

#include "LuDialog.h"

#include <optional>

class QPushButton;
class TDaten;
class TListBox;

class TDatumlisteForm : public TLuDialog {
    Q_OBJECT

public:
    explicit TDatumlisteForm(QWidget* AParent = nullptr);  // FormCreate

    QPushButton* Button1;
    QPushButton* Button2;

    // Shows the days of ADaten in the user font, day ANr (its index) selected; the index of
    // the day picked on OK, none when cancelled.
    std::optional<int> TagWaehlen(const TDaten& ADaten, int ANr);

    void CaptionZuweisen();
    void SchalterEinrichten() override;

protected:
    void Fokussieren() override;

private:
    TListBox* ListBox1;
};
