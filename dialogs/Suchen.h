#pragma once
// The dialog "Suche Kommentar": finds the days whose comment holds a text and
// lets the user pick one of them.

#include "LuDialog.h"

#include <QList>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TListBox;
class TDaten;

class TSuchenForm : public TLuDialog {
    Q_OBJECT

public:
    explicit TSuchenForm(QWidget* AParent = nullptr);  // FormCreate

    QLabel* Label1;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

    // The text of the last search, offered again at the next showing.
    QString SuchStr;

    // Shows the dialog over ADaten in the user font; the index of the day picked from the
    // hits on OK, none otherwise.
    std::optional<int> TagSuchen(const TDaten& ADaten);

    void CaptionZuweisen();
    void SchalterEinrichten() override;

public Q_SLOTS:
    void Edit1Change();
    void Button1Click();  // the search

protected:
    void Vorbereiten() override;
    void Fokussieren() override;
    bool eventFilter(QObject* AObjekt, QEvent* AEvent) override;  // the Enter keys

private:
    TListBox* ListBox1;
    // Per line of the hit list: the day's index in the diary.
    QList<int> TagNrIndex;
    // The diary searched while the dialog shows.
    const TDaten* DatenRef = nullptr;
};
