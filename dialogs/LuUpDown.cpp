/*
 * Two arrow buttons that never take the focus and repeat while held are stacked in one widget.
 * Each click emits Schritt with true for the upper button and false for the lower.
 */
#include "LuUpDown.h"

#include <QToolButton>

TUpDown::TUpDown(QWidget* AParent)
    : QWidget(AParent)
    , Hoch(new QToolButton(this))
    , Runter(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* K : {Hoch, Runter}) {
        K->setFocusPolicy(Qt::NoFocus);
        K->setAutoRepeat(true);
    }
    Hoch->setArrowType(Qt::UpArrow);
    Runter->setArrowType(Qt::DownArrow);
    Hoch->setAccessibleName(QStringLiteral("Später"));
    Runter->setAccessibleName(QStringLiteral("Früher"));
    connect(Hoch, &QToolButton::clicked, this, [this] { Q_EMIT Schritt(true); });
    connect(Runter, &QToolButton::clicked, this, [this] { Q_EMIT Schritt(false); });
}

void TUpDown::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    const int Haelfte = height() / 2;
    Hoch->setGeometry(0, 0, width(), Haelfte);
    // The lower button takes the odd pixel: at height 21, Hoch gets 10 and Runter 11.
    Runter->setGeometry(0, Haelfte, width(), height() - Haelfte);
}
