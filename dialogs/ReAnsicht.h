#pragma once
// The report view: an overview to read, change, divide into pages, print and save. The pages
// are laid out by Berichtseiten, the files written by Berichtschreiber.

#include "Berichtschreiber.h"
#include "LuDialog.h"
#include "Plattform.h"
#include "Praxisbericht.h"
#include "TDaten.h"

#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TAnsage;

class TReAnsichtForm : public TLuDialog {
    Q_OBJECT

public:
    explicit TReAnsichtForm(QWidget* AParent = nullptr);  // FormCreate

    QPlainTextEdit* RichEdit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    // Below the buttons: what a save or a print has done, seen and said (the focus stays put).
    QStatusBar* StatusBar1;
    TAnsage* Meldung;
    QMenu* PopupMenu1;
    QAction* PuSeitenumbruch;
    QAction* PuSeitenumbruchEntfernen;
    QAction* PuKopieren;
    QAction* PuAusschneiden;
    QAction* PuEinfuegen;
    QAction* PuAllesMarkieren;
    QAction* PuRueck;
    QAction* PuDrucken;
    QAction* PuSpeichern;
    // Configured once, so the format and the name chosen last are offered again.
    TDateiDialog SaveDialog1;
    QPointer<QWidget> MerkActiveControl;

    // The text with CR LF line breaks.
    QString Text() const;
    void setText(const QString& AText);
    // The days the report was built from, for the table: it is written from them, not from the
    // text. Kept while the report shows; null when none were given.
    void setTage(std::unique_ptr<TDaten> ATage);
    const TDaten* Tage() const { return FTage.get(); }
    // A statistics report's page for the diabetes team: with one, printing and saving as PDF ask
    // whether the page or the text is meant. Kept while the report shows.
    // The page for the diabetes team this report offers when printed or saved as PDF; none by default.
    void setPraxisbericht(TPraxisQuelle AQuelle);
    // The page, made from the report's days when first asked; none when the report offers none.
    std::shared_ptr<const TPraxisbericht> Praxisbericht();

    void CaptionZuweisen();
    void SchalterEinrichten() override;
    // Whether the context menu's item may run now.
    bool Freigegeben(const QAction* AItem) const;

public Q_SLOTS:
    void RichEdit1Change();
    void PopupMenu1Popup();
    void Button1Click();  // print
    void PuSpeichernClick();
    void PuSeitenumbruchClick();
    void PuSeitenumbruchEntfernenClick();
    void SetActiveControl();

protected:
    void Vorbereiten() override;
    void Fokussieren() override;
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AObjekt, QEvent* AEvent) override;

private:
    std::unique_ptr<TDaten> FTage;
    TPraxisQuelle FPraxisQuelle;
    std::shared_ptr<const TPraxisbericht> FPraxisbericht;
    // Whether the page is meant rather than the text; nothing when the user cancelled.
    std::optional<bool> PraxisberichtGewaehlt(const QString& AFrage);
    bool DruckbarS() const;  // the text holds more than blanks and control characters
};
