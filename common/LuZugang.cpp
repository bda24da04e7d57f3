#include "LuZugang.h"

#include "Plattform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <optional>
#include <utility>

TZeilenZugang::TZeilenZugang(QLineEdit* AEdit)
    : QAccessibleWidget(AEdit, QAccessible::EditableText)
{
}

QLineEdit* TZeilenZugang::Edit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString TZeilenZugang::text(QAccessible::Text ATeil) const
{
    if (ATeil == QAccessible::Value)
        return Edit()->text();
    return QAccessibleWidget::text(ATeil);  // the name comes from the label that names the box
}

QAccessible::State TZeilenZugang::state() const
{
    QAccessible::State S = QAccessibleWidget::state();
    S.readOnly = Edit()->isReadOnly();
    S.editable = !Edit()->isReadOnly();
    S.selectableText = true;
    return S;
}

void* TZeilenZugang::interface_cast(QAccessible::InterfaceType ATyp)
{
    if (ATyp == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (ATyp == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(ATyp);
}

void TZeilenZugang::selection(int ANr, int* AStart, int* AEnde) const
{
    *AStart = *AEnde = 0;
    if (ANr != 0 || selectionCount() == 0)
        return;
    *AStart = Edit()->selectionStart();
    *AEnde = *AStart + int(Edit()->selectedText().size());
}

int TZeilenZugang::selectionCount() const
{
    return Edit()->hasSelectedText() && !Edit()->property(AuswahlVerschwiegen).toBool() ? 1 : 0;
}

void TZeilenZugang::addSelection(int AStart, int AEnde)
{
    setSelection(0, AStart, AEnde);
}

void TZeilenZugang::removeSelection(int ANr)
{
    if (ANr == 0)
        Edit()->deselect();
}

void TZeilenZugang::setSelection(int ANr, int AStart, int AEnde)
{
    if (ANr == 0)
        Edit()->setSelection(AStart, AEnde - AStart);
}

int TZeilenZugang::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TZeilenZugang::setCursorPosition(int APosition)
{
    Edit()->setCursorPosition(APosition);
}

QString TZeilenZugang::text(int AStart, int AEnde) const
{
    return Edit()->text().mid(AStart, AEnde - AStart);
}

int TZeilenZugang::characterCount() const
{
    return int(Edit()->text().size());
}

QRect TZeilenZugang::characterRect(int AOffset) const
{
    QLineEdit* E = Edit();
    QStyleOptionFrame Option;
    Option.initFrom(E);
    const QRect Inhalt = E->style()->subElementRect(QStyle::SE_LineEditContents, &Option, E);
    const QFontMetrics M = E->fontMetrics();
    const QString T = E->text();
    const int x = Inhalt.left() + E->textMargins().left() + 2 + M.horizontalAdvance(T.left(AOffset));
    const int Breite = AOffset < T.size() ? M.horizontalAdvance(T.at(AOffset)) : 1;
    const QRect Lokal(x, Inhalt.top() + (Inhalt.height() - M.height()) / 2, Breite, M.height());
    return QRect(E->mapToGlobal(Lokal.topLeft()), Lokal.size());
}

int TZeilenZugang::offsetAtPoint(const QPoint& APunkt) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(APunkt));
}

void TZeilenZugang::scrollToSubstring(int AStart, int)
{
    Edit()->setCursorPosition(AStart);
}

QString TZeilenZugang::attributes(int, int* AStart, int* AEnde) const
{
    // One run over the whole text, with the font and colours the user chose.
    *AStart = 0;
    *AEnde = characterCount();
    return TextAttribute(Edit());
}

QString TextAttribute(const QWidget* AWidget)
{
    const QFont& F = AWidget->font();
    const auto Farbe
        = [](const QColor& C) { return QStringLiteral("rgb(%1,%2,%3)").arg(C.red()).arg(C.green()).arg(C.blue()); };
    return QStringLiteral("font-family:%1;font-size:%2pt;color:%3;background-color:%4;")
        .arg(F.family())
        .arg(F.pointSize())
        .arg(Farbe(AWidget->palette().color(QPalette::Text)), Farbe(AWidget->palette().color(QPalette::Base)));
}

void TZeilenZugang::Tippen(const QString& AText)
{
    for (QChar c : AText) {
        QKeyEvent Druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Edit(), &Druck);
    }
}

void TZeilenZugang::deleteText(int AStart, int AEnde)
{
    Edit()->setSelection(AStart, AEnde - AStart);
    QKeyEvent Druck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(Edit(), &Druck);
}

void TZeilenZugang::insertText(int AOffset, const QString& AText)
{
    Edit()->setCursorPosition(AOffset);
    Tippen(AText);
}

void TZeilenZugang::replaceText(int AStart, int AEnde, const QString& AText)
{
    Edit()->setSelection(AStart, AEnde - AStart);
    Tippen(AText);
}

// The friend of TRueckkehrStumm: its update handler.
struct TRueckkehrFilter {
    // The command whose window's return is kept quiet, the innermost.
    static inline TRueckkehrStumm* Laufend = nullptr;

    // FokusAnkunft's own event is passed on.
    static void Eigen(bool AEigenS)
    {
        if (Laufend)
            Laufend->FEigeneS = AEigenS;
    }

    // The window's own activation, or a focus in it.
    static bool VomFenster(const QAccessibleEvent* AEvent, const QWidget* AFenster)
    {
        const auto* W = qobject_cast<const QWidget*>(AEvent->object());
        if (!W || W->window() != AFenster)
            return false;
        if (AEvent->type() == QAccessible::Focus)
            return true;
        return AEvent->type() == QAccessible::StateChanged
            && static_cast<const QAccessibleStateChangeEvent*>(AEvent)->changedStates().active;
    }

    static void Filtern(QAccessibleEvent* AEvent)
    {
        TRueckkehrStumm* R = Laufend;
        if (VomFenster(AEvent, R->FFenster)) {
            R->FUnangesagtS = !R->FEigeneS;
            if (!R->FEigeneS)
                return;
        }
        if (R->FVorher) {
            R->FVorher(AEvent);
            return;
        }
        // Qt's own way on: the model change of a table was applied before the handler was asked,
        // and UI Automation has no use for the event.
        if (AEvent->type() == QAccessible::TableModelChanged)
            return;
        const QAccessible::UpdateHandler Ich = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(AEvent);
        QAccessible::installUpdateHandler(Ich);
    }
};

namespace {
// Ways round Orca's habits that UI Automation does without: there Qt's provider already hands a
// list's focus to its current line, and no Braille line is renewed by a selection event.
#ifdef Q_OS_WIN
constexpr bool NurOrca = false;
#else
constexpr bool NurOrca = true;
#endif

// Marks the holder of a message heard but not seen.
constexpr char AnsageRahmen[] = "AnsageRahmen";

QAccessibleInterface* Fabrik(const QString&, QObject* AObjekt)
{
    if (auto* E = qobject_cast<QLineEdit*>(AObjekt); E && E->echoMode() == QLineEdit::Normal)
        return new TZeilenZugang(E);
    // No name: the text is the label's. With a name, the Braille display flashes an empty line.
    if (auto* A = qobject_cast<TAnsage*>(AObjekt))
        return new QAccessibleWidget(A, QAccessible::Notification);
    if (auto* W = qobject_cast<QWidget*>(AObjekt); W && W->property(AnsageRahmen).toBool())
        return new QAccessibleWidget(W, QAccessible::Window);
    return nullptr;
}

// Knows whether the box's selection changes within its focus-in, where Qt selects all of it.
class TAnkunft : public QObject {
public:
    explicit TAnkunft(QLineEdit* AEdit)
        : QObject(AEdit)
    {
        AEdit->installEventFilter(this);
        connect(AEdit, &QLineEdit::selectionChanged, this, [this, AEdit] {
            AEdit->setProperty(AuswahlVerschwiegen, FAnkunftS && AEdit->selectedText() == AEdit->text());
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        // Qt selects inside the focus-in; every event after it is the user's time.
        FAnkunftS = AEvent->type() == QEvent::FocusIn;
        return false;
    }

private:
    bool FAnkunftS = false;
};

void Verwerfen(QAccessibleEvent*) {}

// Qt's window for a widget tells of its state "active" on focus-out as on focus-in, while the
// application still counts it active. Over UI Automation a message box opening then raised
// WindowOpened for the main window and a FocusChanged for the box being left, before the focus on
// the box's button. Its focus-out does nothing else, so it is not delivered (Windows only: Orca is
// tested with the event as it is).
class TFensterAbschied : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* AObjekt, QEvent* AEvent) override
    {
        return AEvent->type() == QEvent::FocusOut && AObjekt->isWindowType() && AObjekt->inherits("QWidgetWindow");
    }
};

void FokusMelden(QWidget* AWidget)
{
    if (!AWidget->hasFocus())
        return;  // the window is not active; its activation will announce the focus
    // Orca ignores a focus event for the object it stands on. The box's accessible made anew has a
    // new identity (the next free number after the old one), and the old one is gone, so Orca
    // presents the box as on any arrival.
    if (QAccessibleInterface* Alt = QAccessible::queryAccessibleInterface(AWidget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Alt));
    QAccessibleEvent Fokus(AWidget, QAccessible::Focus);
    TRueckkehrFilter::Eigen(true);
    QAccessible::updateAccessibility(&Fokus);
    TRueckkehrFilter::Eigen(false);
}
}

TRueckkehrStumm::TRueckkehrStumm(QWidget* AFenster)
    : FFenster(AFenster)
{
    // Orca needs the window's activation to follow the focus into it.
    if (NurOrca)
        return;
    FAeussere = std::exchange(TRueckkehrFilter::Laufend, this);
    FVorher = QAccessible::installUpdateHandler(&TRueckkehrFilter::Filtern);
}

TRueckkehrStumm::~TRueckkehrStumm()
{
    if (NurOrca)
        return;
    QAccessible::installUpdateHandler(FVorher);
    TRueckkehrFilter::Laufend = FAeussere;
}

void ZugangEinrichten()
{
    QAccessible::installFactory(Fabrik);
    if (!NurOrca && qApp)
        qApp->installEventFilter(new TFensterAbschied(qApp));
}

void AnkunftsauswahlVerschweigen(QLineEdit* AEdit)
{
    new TAnkunft(AEdit);
}

TZugangStumm::TZugangStumm()
    : FVorher(QAccessible::installUpdateHandler(Verwerfen))
{
}

TZugangStumm::~TZugangStumm()
{
    QAccessible::installUpdateHandler(FVorher);
}

void FokusStill(QWidget* AWidget)
{
    // The box's selection and caret events would be read out before the box itself.
    TZugangStumm Stumm;
    AWidget->setFocus();
}

void FokusAnkunft(QWidget* AWidget)
{
    FokusStill(AWidget);
    FokusMelden(AWidget);
}

void BeschreibungSetzen(QWidget* AWidget, const QString& AText)
{
    if (AWidget->accessibleDescription() == AText)
        return;
    TZugangStumm Stumm;
    AWidget->setAccessibleDescription(AText);
}

void ZeileMelden(QAbstractItemView* AListe)
{
    // Qt tells of the selected line before it tells of the list taking the focus (that comes
    // after the focus handler), so the screen reader ends on the list ("List with 3 items") and
    // never says the line. Told once more after the list, the line is said.
    if (!NurOrca)
        return;
    QMetaObject::invokeMethod(
        AListe,
        [AListe] {
            const QModelIndex I = AListe->currentIndex();
            if (I.isValid() && AListe->hasFocus() && QAccessible::isActive()) {
                QAccessibleEvent Zeile(AListe, QAccessible::Focus);
                Zeile.setChild(I.row());
                QAccessible::updateAccessibility(&Zeile);
            }
        },
        Qt::QueuedConnection);
}

bool ZeileVerborgen(const QAbstractItemView* AListe)
{
    return !AListe->isVisible();
}

void ZeileNurImFokus(QAbstractItemView* AListe)
{
    QItemSelectionModel* Auswahl = AListe->selectionModel();
    if (!Auswahl)
        return;
    // The view's own slot, as Qt connects it, now runs quiet where the list has no focus.
    QObject::disconnect(Auswahl, SIGNAL(currentChanged(QModelIndex, QModelIndex)), AListe,
                        SLOT(currentChanged(QModelIndex, QModelIndex)));
    QObject::connect(Auswahl, &QItemSelectionModel::currentChanged, AListe,
                     [AListe](const QModelIndex& ANeu, const QModelIndex& AAlt) {
                         std::optional<TZugangStumm> Stumm;
                         if (!AListe->hasFocus())
                             Stumm.emplace();
                         QMetaObject::invokeMethod(AListe, "currentChanged", Qt::DirectConnection,
                                                   Q_ARG(QModelIndex, ANeu), Q_ARG(QModelIndex, AAlt));
                     });
}

namespace {

// Where the "&" of a text's Alt letter stands; −1 without one ("&&" is an "&").
qsizetype Kuerzelstelle(const QString& AText)
{
    for (qsizetype i = 0; i + 1 < AText.size(); ++i) {
        if (AText.at(i) != u'&')
            continue;
        if (AText.at(i + 1) != u'&')
            return i;
        ++i;
    }
    return -1;
}

}

QString MitKuerzel(QString AText, QString& AVergeben)
{
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar Buchstabe = AText.at(i).toLower();
        if (Buchstabe.isLetterOrNumber() && !AVergeben.contains(Buchstabe)) {
            AVergeben += Buchstabe;
            AText.insert(i, u'&');
            break;
        }
    }
    return AText;
}

void KuerzelEindeutig(QWidget* AFenster)
{
    // The texts that can carry an Alt letter, in the order the window made them.
    QList<std::pair<QWidget*, QString>> Texte;
    for (QWidget* W : AFenster->findChildren<QWidget*>()) {
        if (auto* L = qobject_cast<QLabel*>(W); L && L->buddy())
            Texte.append({W, L->text()});
        else if (auto* B = qobject_cast<QAbstractButton*>(W))
            Texte.append({W, B->text()});
        else if (auto* G = qobject_cast<QGroupBox*>(W))
            Texte.append({W, G->title()});
    }
    QString Vergeben;
    QList<std::pair<QWidget*, QString>> Doppelte;
    for (const auto& [W, Text] : Texte) {
        const qsizetype Stelle = Kuerzelstelle(Text);
        if (Stelle < 0)
            continue;
        const QChar Buchstabe = Text.at(Stelle + 1).toLower();
        if (Vergeben.contains(Buchstabe))
            Doppelte.append({W, Text});
        else
            Vergeben += Buchstabe;
    }
    for (auto [W, Text] : Doppelte) {
        Text = MitKuerzel(Text.remove(Kuerzelstelle(Text), 1), Vergeben);
        if (auto* L = qobject_cast<QLabel*>(W))
            L->setText(Text);
        else if (auto* B = qobject_cast<QAbstractButton*>(W))
            B->setText(Text);
        else if (auto* G = qobject_cast<QGroupBox*>(W))
            G->setTitle(Text);
    }
}

void ListenBenennen(QWidget* AFenster)
{
    auto* Gitter = qobject_cast<QGridLayout*>(AFenster->layout());
    if (!Gitter)
        return;
    for (int i = 0; i < Gitter->count(); ++i) {
        auto* Label = qobject_cast<QLabel*>(Gitter->itemAt(i)->widget());
        if (!Label)
            continue;
        int Zeile = 0, Spalte = 0, Zeilen = 0, Spalten = 0;
        Gitter->getItemPosition(i, &Zeile, &Spalte, &Zeilen, &Spalten);
        // The label's text as a screen reader reads a label: without the "&" of its Alt key.
        QString Name;
        const QString Text = Label->text();
        for (qsizetype k = 0; k < Text.size(); ++k) {
            if (Text.at(k) == u'&' && k + 1 < Text.size())
                ++k;
            Name += Text.at(k);
        }
        // The boxes and lists below it in its column, as the eye takes them.
        for (int z = Zeile + Zeilen; z < Gitter->rowCount(); ++z) {
            QLayoutItem* Darunter = Gitter->itemAtPosition(z, Spalte);
            QWidget* W = Darunter ? Darunter->widget() : nullptr;
            if (!qobject_cast<QAbstractItemView*>(W) && !qobject_cast<QLineEdit*>(W))
                break;
            if (W->accessibleName().isEmpty())
                W->setAccessibleName(Name);
        }
    }
}

TAnsage::TAnsage(QWidget* AHalter, bool ANurHoerbarS)
    : QWidget(AHalter)
    , FZeile(new QLabel(this))
    , FNurHoerbarS(ANurHoerbarS)
{
    auto* Rahmen = new QHBoxLayout(this);
    Rahmen->setContentsMargins(0, 0, 0, 0);
    Rahmen->addWidget(FZeile);
    // Shown only by a message: shown with its window, it would be said with no news, or with old news.
    hide();
}

void TAnsage::Ansagen(const QString& AText, QWidget* ABox)
{
    if (NurOrca && ABox && ABox->hasFocus() && QAccessible::isActive()) {
        // Orca renews the Braille line of the focused box at a selection event and says nothing
        // when no selection is reported.
        QAccessibleTextSelectionEvent Zeile(ABox, -1, -1);
        QAccessible::updateAccessibility(&Zeile);
    }
    // Each message is a new showing; a changed text alone is not said.
    hide();
    FZeile->setText(AText);
    show();
    // Orca reads a message in a status bar whether it still shows or not.
    if (FNurHoerbarS)
        hide();
    // Where the platform has a notification of its own (UI Automation), the text goes there too.
    Plattform().Mitteilen(AText);
}

TAnsage* UnsichtbareAnsage(QWidget* AFenster)
{
    auto* Leiste = new QStatusBar(AFenster);
    Leiste->setSizeGripEnabled(false);
    Leiste->setFixedSize(0, 0);  // heard, not seen: the window shows the same elsewhere
    auto* Rahmen = new QWidget(Leiste);
    Rahmen->setProperty(AnsageRahmen, true);
    Leiste->addWidget(Rahmen);
    return new TAnsage(Rahmen, true);
}
