#include "SchrittBild.h"

#include "LuZugang.h"
#include "Plattform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <algorithm>

namespace {

// Qt 6.4's AT-SPI bridge passes no value on for a chart; UI Automation does (its Value pattern).
#ifdef Q_OS_WIN
constexpr bool MitTextS = false;
#else
constexpr bool MitTextS = true;
#endif

// The screen reader's view: a chart with its name, the step stood on as its value and the summary
// as the description. Over AT-SPI the step is also the chart's text (Orca's Braille line shows it)
// and begins the description (Orca's "where am I" says it); both are read afresh when asked, and no
// event tells of a new step, as the window's announcement says it once already.
class TSchrittZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TSchrittZugang(TSchrittBild* ABild)
        : QAccessibleWidget(ABild, QAccessible::Chart)
    {
    }

    QString text(QAccessible::Text ATeil) const override
    {
        if (Bild()->Name().isEmpty())
            return QAccessibleWidget::text(ATeil);
        switch (ATeil) {
        case QAccessible::Name:
            return Bild()->Name();
        case QAccessible::Description:
            return MitTextS && Bild()->Schritt() >= 0 ? Schritttext() + QStringLiteral(". ") + Bild()->Beschreibung()
                                                      : Bild()->Beschreibung();
        case QAccessible::Value:
            return Schritttext();
        default:
            return QAccessibleWidget::text(ATeil);
        }
    }

    void* interface_cast(QAccessible::InterfaceType ATyp) override
    {
        if (ATyp == QAccessible::TextInterface && MitTextS)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(ATyp);
    }

    // The text: the step stood on, read only, without a selection.
    void selection(int, int* AStart, int* AEnde) const override { *AStart = *AEnde = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int AStart, int AEnde) const override
    {
        const QString T = Schritttext();
        AStart = std::clamp(AStart, 0, int(T.size()));
        AEnde = AEnde < 0 ? int(T.size()) : std::clamp(AEnde, AStart, int(T.size()));
        return T.mid(AStart, AEnde - AStart);
    }
    int characterCount() const override { return int(Schritttext().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* AStart, int* AEnde) const override
    {
        *AStart = 0;
        *AEnde = characterCount();
        return TextAttribute(widget());
    }

private:
    const TSchrittBild* Bild() const { return static_cast<const TSchrittBild*>(widget()); }
    QString Schritttext() const { return Bild()->Schritt() >= 0 ? Bild()->Schritttext(Bild()->Schritt()) : QString(); }
};

// Qt asks the factories with each class name of the widget's ancestry, so this one serves every chart.
QAccessibleInterface* SchrittZugangMachen(const QString& AKlasse, QObject* AObjekt)
{
    if (AKlasse == QLatin1String("TSchrittBild") && AObjekt && AObjekt->isWidgetType())
        return new TSchrittZugang(static_cast<TSchrittBild*>(AObjekt));
    return nullptr;
}

}

TSchrittBild::TSchrittBild(QWidget* AParent)
    : QWidget(AParent)
{
    static const bool Eingerichtet = [] {
        QAccessible::installFactory(SchrittZugangMachen);
        return true;
    }();
    Q_UNUSED(Eingerichtet);
    setFocusPolicy(Qt::StrongFocus);
}

void TSchrittBild::setSchritt(int ASchritt)
{
    FSchritt = Schritte() > 0 ? std::clamp(ASchritt, 0, Schritte() - 1) : -1;
    update();
}

std::optional<int> TSchrittBild::Sprungziel(int) const
{
    return std::nullopt;
}

void TSchrittBild::Gehen(int ASchritt)
{
    const int Alt = FSchritt;
    setSchritt(ASchritt);
    if (FSchritt == Alt) {
        Plattform().Piep();
        return;
    }
    Q_EMIT SchrittGewechselt(FSchritt);
}

void TSchrittBild::keyPressEvent(QKeyEvent* AEvent)
{
    if (Schritte() <= 0 || (AEvent->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(AEvent);
        return;
    }
    switch (AEvent->key()) {
    case Qt::Key_Left:
        Gehen(FSchritt - 1);
        break;
    case Qt::Key_Right:
        Gehen(FSchritt + 1);
        break;
    case Qt::Key_Home:
        Gehen(0);
        break;
    case Qt::Key_End:
        Gehen(Schritte() - 1);
        break;
    default:
        if (const std::optional<int> Ziel = Sprungziel(AEvent->key()))
            Gehen(*Ziel);
        else
            QWidget::keyPressEvent(AEvent);
    }
}
