#pragma once
// What the screen reader is told, and the ways round what Qt 6.4 and Orca 43 get wrong. Every
// workaround of the program lives here; the windows make one call each.
//
// clang-format off
// | Workaround | Symptom it answers (Qt 6.4.2, Orca 43.1) | Pinned by | Retired by |
// |---|---|---|---|
// | TZeilenZugang: one attribute run over the whole text | Qt reports an empty run at each offset; Orca joins them and reads "12" for 120 | TestLuDatePicker::BildschirmleserSiehtGanzenText, Vorlesen | a Qt whose QLineEdit reports its runs |
// | AuswahlVerschwiegen: the program's own selection is not reported | "selected" at every arrival, "unselected" at every departure, "Selection deleted" when the box is filled | TestHaupt::SprungAlsAnkunftGehoert, Vorlesen | an Orca that tells programmatic selections from the user's |
// | AnkunftsauswahlVerschweigen: the whole text Qt selects on arrival by Tab or Alt and a letter is not reported | a read-only line is said as "… selected", and its text with "selected" once more before its dialog is named | TestImportieren::DateiZeileAuswahl, Vorlesen | an Orca that tells programmatic selections from the user's |
// | TZugangStumm: the program's own changes are not heard | filling boxes is read out as typing; a focus only passed through is said; UI Automation says each value the program gives a combo box as a notification (Qt raises one for every value change of a combo box, shown or not) | TestHaupt::SprungAlsAnkunftGehoert, TestUiaAuswertung::ZeitraumSchritte, TestUiaAuswertung::Importieren | Qt 6.8's announcement API in place of the changes |
// | FokusAnkunft: the accessible made anew on arrival | Orca ignores a focus event for the object it stands on, so a jump to the same box is silent | TestHaupt::SprungAlsAnkunftGehoert, Vorlesen | an Orca that presents a repeated focus event |
// | ZeileMelden: a list's line told again after the list (Orca only; off on Windows) | Qt tells of the line before the list takes the focus; Orca ends on "List with 3 items" | TestDatumliste::ZeileZuletztGemeldet, Vorlesen | a Qt that sends the list's focus first |
// | ZeileVerborgen: no line of a hidden list is focused or showing | a closed dialog's current line still reports focused and showing, so two objects claim the focus | TestDatumliste::VerborgeneListeOhneFokus | a Qt whose item cells ask the view for focus and visibility |
// | TAnsage, UnsichtbareAnsage: a message said without moving the focus (on Windows also UI Automation's notification) | Qt 6.4 has no announcement API; name and description changes, Alert events and QStatusBar::showMessage are not spoken | TestHaupt::SpeichernBestaetigt, TestLuDatePicker::Ansagen, Vorlesen | Qt 6.8's QAccessibleAnnouncementEvent |
// | The date box speaks through a TAnsage of its own (UnsichtbareAnsage), its edits kept quiet (TZugangStumm) and its part unreported (AuswahlVerschwiegen) | the box's own edits are heard as "13 unselected 12 selected", a step's new weekday is never said, some moves say nothing | TestLuDatePicker::Ansagen, Vorlesen | a date control Orca understands, or Qt 6.8's announcements |
// | TBerichtZugang (LuBerichtZugang.h): the report's text with "\n" for each U+2028 and its queries answered per block | Qt's own interface hands U+2028 on raw, so a page block is read as one line, and its line queries copy the whole text | TestReAnsicht::ZeileFuerZeile, Vorlesen | a QPlainTextEdit that fills one block per line in linear time |
// | ZeileNurImFokus: a list's new current line is told as focused only while the list has the focus | Qt's QListView tells every new current line as the focus, also in a list without it: UI Automation raises FocusChanged on a line of another list (the period dialog's fields as its kind box changes, the font dialog's sizes at each step in its fonts); the line reports itself focused, so a screen reader cannot tell it from the focus | TestUiaAuswertung::Zeitraum, TestUiaEinstellungen::Hintergrund, TestUiaEinstellungen::Schriftart, TestZeitraum::FelderzeileNurImFokus | a Qt whose QListView::currentChanged asks hasFocus() |
// | KuerzelEindeutig: an Alt letter given twice in a window moved to a letter of its own | Qt's German font dialog gives "S" to the font and the writing system and "G" to the size and to strikethrough: Alt+G reaches the size, pressed again the check box, and the screen reader names both with the same key | TestUiaEinstellungen::Schriftart | a translation of Qt whose letters are unique |
// | ListenBenennen: Qt's font dialog's lists and boxes named by the label above them | item views take no name from a buddy label: the font dialog's lists of fonts, styles and sizes are unnamed, over AT-SPI and UI Automation alike | TestUiaEinstellungen::Schriftart | a Qt whose item views take their buddy's name |
// | TRueckkehrStumm: while a command of the main window runs, the window's own activation and focus are not passed on; the command tells the arrival once it has shown its result (UI Automation only) | the window a dialog or message hands back is activated before the command has gone to the day chosen: its box is named with the day before ("Tag: Fr., 02. Jänner 2015", then the new day); and Qt tells a window that loses the activation to a dialog as activated, with a focus event on its box | TestUiaDialoge::Datumliste, Suche; TestUiaDatum::Datumdialog | a command that shows its result before its dialog closes, and a Qt whose UI Automation bridge reads the activation from the event |
// | TVerlaufZugang (dialogs/VerlaufBild.cpp): the chart's day stood on as its text and at the front of its description, read afresh, without an event (off on Windows, where UI Automation passes the value on) | Qt's AT-SPI bridge passes no value on for a chart: "where am I" and the Braille line found only the chart's fixed name | TestVerlaufFenster::Gehen, Barrierefreiheit, Vorlesen | a Qt whose AT-SPI bridge passes a chart's value on |
// | TFensterAbschied (Windows only): a widget window's focus-out is not delivered | Qt tells of a window losing the focus as "active"; over UI Automation a message box opening raised WindowOpened for the main window and a FocusChanged on the box being left, before the focus on the box's button | TestUiaHaupt::Meldungen | a Qt whose QWidgetWindow tells of "active" on focus-in only |
// clang-format on
//
// TAnsage follows the one route Orca 43 speaks with Qt 6.4: a widget of the role Notification,
// shown anew for each message, without a name, its text in a child label. Inside a status bar
// Orca says no role word before it, and the Braille display flashes the label's text.

#include <QAccessibleWidget>
#include <QWidget>

class QAbstractItemView;
class QLabel;
class QLineEdit;

class TZeilenZugang : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit TZeilenZugang(QLineEdit* AEdit);

    QString text(QAccessible::Text ATeil) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType ATyp) override;

    void selection(int ANr, int* AStart, int* AEnde) const override;
    int selectionCount() const override;
    void addSelection(int AStart, int AEnde) override;
    void removeSelection(int ANr) override;
    void setSelection(int ANr, int AStart, int AEnde) override;
    int cursorPosition() const override;
    void setCursorPosition(int APosition) override;
    QString text(int AStart, int AEnde) const override;
    int characterCount() const override;
    QRect characterRect(int AOffset) const override;
    int offsetAtPoint(const QPoint& APunkt) const override;
    void scrollToSubstring(int AStart, int AEnde) override;
    QString attributes(int AOffset, int* AStart, int* AEnde) const override;

    // Edits made through the interface arrive as key presses, so a box's own typing rules hold.
    void deleteText(int AStart, int AEnde) override;
    void insertText(int AOffset, const QString& AText) override;
    void replaceText(int AStart, int AEnde, const QString& AText) override;

private:
    QLineEdit* Edit() const;
    void Tippen(const QString& AText);
};

// The text attributes of a whole text shown in AWidget's font and colours, as one run, in Qt's
// names (its AT-SPI bridge turns them into family-name, size, fg-color and bg-color).
QString TextAttribute(const QWidget* AWidget);

// Installs the program's accessible interfaces: every edit box that shows its text (not
// passwords), and the messages.
void ZugangEinrichten();

// A box's property: while true, the box tells the screen reader of no selection. A box sets it
// when the program, not the user, selected (the field boxes' whole text, the date box's part).
inline constexpr char AuswahlVerschwiegen[] = "AuswahlVerschwiegen";

// For a plain line edit: the whole text Qt selects when the focus arrives by Tab or a shortcut (so
// that Ctrl+C takes it all) is not reported; a selection the user makes afterwards is.
void AnkunftsauswahlVerschweigen(QLineEdit* AEdit);

// While it lives, the screen reader hears nothing of what the program changes: filling boxes
// is not typing, and a focus only passed through is no move.
class TZugangStumm {
public:
    TZugangStumm();
    ~TZugangStumm();
    TZugangStumm(const TZugangStumm&) = delete;
    TZugangStumm& operator=(const TZugangStumm&) = delete;

private:
    QAccessible::UpdateHandler FVorher;
};

// While it lives, the screen reader is not told that AFenster loses or gets back the activation,
// nor which of its boxes has the focus then (UI Automation only; elsewhere it does nothing). For a
// command whose dialog or message hands the window back before the command has shown its result.
// FokusAnkunft is passed on; where nothing was told after a focus kept back, the command tells the
// arrival itself (UnangesagtS).
class TRueckkehrStumm {
public:
    explicit TRueckkehrStumm(QWidget* AFenster);
    ~TRueckkehrStumm();
    TRueckkehrStumm(const TRueckkehrStumm&) = delete;
    TRueckkehrStumm& operator=(const TRueckkehrStumm&) = delete;

    // A focus or activation of the window was kept back, and no arrival told after it.
    bool UnangesagtS() const { return FUnangesagtS; }

private:
    friend struct TRueckkehrFilter;
    QWidget* FFenster;
    QAccessible::UpdateHandler FVorher = nullptr;
    TRueckkehrStumm* FAeussere = nullptr;
    bool FEigeneS = false;
    bool FUnangesagtS = false;
};

// Gives AWidget the focus without a word: the focus only passes through.
void FokusStill(QWidget* AWidget);

// Gives AWidget the focus and tells the screen reader of the arrival as of a new object, so that
// it announces the box (name, value, description) even where it already stood on it.
void FokusAnkunft(QWidget* AWidget);

// Sets a box's description (what the screen reader says after its name and value on arrival)
// without an event: a change alone is not announced.
void BeschreibungSetzen(QWidget* AWidget, const QString& AText);

// Tells the screen reader of the list's current line once more, after the list itself: called
// when the list takes the focus.
void ZeileMelden(QAbstractItemView* AListe);

// True while the list's window is hidden: then no line may report focused or showing.
bool ZeileVerborgen(const QAbstractItemView* AListe);

// From now on AListe tells a new current line as the focus only while it has the focus; a line
// the program makes current in a list the user is not in is set without a word. Call it again
// after the list gets another selection model.
void ZeileNurImFokus(QAbstractItemView* AListe);

// AText with the Alt letter on its first letter or digit not in AVergeben, which then holds it too;
// unchanged when every one is given.
QString MitKuerzel(QString AText, QString& AVergeben);

// Where two labels, buttons or group boxes of AFenster share an Alt letter, the later one takes
// the first letter of its text that none has: a letter twice only moves the focus between them.
void KuerzelEindeutig(QWidget* AFenster);

// For a window laid out in a grid, as Qt's font dialog: each list and box below a label in its
// column, down to the first that is neither, named by the label, where it has no name.
void ListenBenennen(QWidget* AFenster);

// A message the screen reader says when it comes, without moving the focus; its label shows it
// to the eye where the status bar is seen. AHalter lies in a status bar. Hidden until the first
// message; the window hides it again where old news must not come back with the window.
class TAnsage : public QWidget {
    Q_OBJECT

public:
    explicit TAnsage(QWidget* AHalter, bool ANurHoerbarS = false);

    QLabel* Zeile() const { return FZeile; }
    // Shows AText and has it said. ABox: the focused box whose text the program changed unheard;
    // its Braille line is renewed first, so the line the flash gives back is the new one.
    void Ansagen(const QString& AText, QWidget* ABox = nullptr);

private:
    QLabel* FZeile;
    bool FNurHoerbarS;
};

// A message heard but not seen, for a window without a status bar: a status bar of no size holds
// it. In a dialog Orca says the dialog's name before every message, unless the message lies in
// an object of the role Window of its own; and its text is hidden again at once, so that it is
// never read as part of the dialog later.
TAnsage* UnsichtbareAnsage(QWidget* AFenster);
