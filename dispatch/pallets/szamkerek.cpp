/*
 * Touch-screen wheels made of auto-repeating arrow buttons around large sunken labels. An arrow
 * click and a mouse-wheel event over a label both end in the widget's Forgatas, which changes the
 * state, redraws the labels through Kiiras and then emits Valtozott. The setters redraw too but
 * emit nothing, so a slot may set a wheel without a signal loop.
 */
#include "dispatch/pallets/szamkerek.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/core/utf8.h"

namespace {

QLabel* NagyCimke(QWidget* Szulo)
{
    auto* c = new QLabel(Szulo);
    QFont f = c->font();
    f.setPointSize(28);
    f.setBold(true);
    c->setFont(f);
    c->setAlignment(Qt::AlignCenter);
    c->setFrameShape(QFrame::Panel);
    c->setFrameShadow(QFrame::Sunken);
    return c;
}

QToolButton* Nyil(QWidget* Szulo, Qt::ArrowType Irany)
{
    auto* b = new QToolButton(Szulo);
    b->setArrowType(Irany);
    b->setMinimumSize(44, 32);
    b->setAutoRepeat(true);
    return b;
}

// A label that turns by the mouse wheel.
class TKerekCimke : public QObject {
public:
    TKerekCimke(QObject* Szulo, std::function<void(int)> F)
        : QObject(Szulo)
        , FF(std::move(F))
    {
    }
    bool eventFilter(QObject* O, QEvent* E) override
    {
        if (E->type() == QEvent::Wheel) {
            const int d = static_cast<QWheelEvent*>(E)->angleDelta().y();
            if (d != 0)
                FF(d > 0 ? 1 : -1);
            // The wheel event is consumed even without a vertical turn, so a scrolling parent does
            // not move along with the wheel.
            return true;
        }
        return QObject::eventFilter(O, E);
    }

private:
    std::function<void(int)> FF;
};

// Ten to the power N; it fits a 32-bit int up to N = 9, which is why SetDigits stops at nine
// digits.
int Hatvany(int N)
{
    int r = 1;
    for (int i = 0; i < N; ++i)
        r *= 10;
    return r;
}

}  // namespace

TSzamkerek::TSzamkerek(QWidget* parent)
    : QWidget(parent)
{
    SetDigits(1);
}

void TSzamkerek::SetDigits(int N)
{
    N = std::clamp(N, 1, 9);
    // The old arrows and labels go first, and the labels take their event filters with them as
    // children. The layout follows, as a widget accepts no second one, and the list is emptied so
    // that Kiiras meets no deleted label.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete layout();
    FSzamjegyek.clear();
    FDigits = N;
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    for (int i = 0; i < N; ++i) {
        // Columns run from the left, places from the units: with N = 3 column 0 turns the hundreds
        // (2) and column 2 the units (0).
        const int hely = N - 1 - i;
        auto* fel = Nyil(this, Qt::UpArrow);
        auto* le = Nyil(this, Qt::DownArrow);
        QLabel* c = NagyCimke(this);
        c->setMinimumWidth(44);
        c->installEventFilter(new TKerekCimke(c, [this, hely](int d) { Forgatas(hely, d); }));
        connect(fel, &QToolButton::clicked, this, [this, hely] { Forgatas(hely, 1); });
        connect(le, &QToolButton::clicked, this, [this, hely] { Forgatas(hely, -1); });
        g->addWidget(fel, 0, i);
        g->addWidget(c, 1, i);
        g->addWidget(le, 2, i);
        FSzamjegyek << c;
    }
    FValue %= Hatvany(N);
    Kiiras();
}

void TSzamkerek::SetValue(int V)
{
    FValue = std::abs(V) % Hatvany(FDigits);
    Kiiras();
}

void TSzamkerek::Forgatas(int Hely, int Lepes)
{
    if (Hely < 0 || Hely >= FDigits)
        return;
    const int s = Hatvany(Hely);
    const int jegy = FValue / s % 10;
    // The added 10 keeps a downward turn from going negative: 0 turned by -1 gives 9. Nothing
    // carries over, so 190 with its tens turned up becomes 100.
    const int uj = ((jegy + Lepes) % 10 + 10) % 10;
    FValue += (uj - jegy) * s;
    Kiiras();
    Q_EMIT Valtozott(FValue);
}

void TSzamkerek::Kiiras()
{
    for (int i = 0; i < FSzamjegyek.size(); ++i)
        FSzamjegyek[i]->setText(QString::number(FValue / Hatvany(FDigits - 1 - i) % 10));
}

TSzovegkerek::TSzovegkerek(QWidget* parent)
    : QWidget(parent)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    auto* elozo = Nyil(this, Qt::LeftArrow);
    auto* kov = Nyil(this, Qt::RightArrow);
    FCimke = NagyCimke(this);
    QFont f = FCimke->font();
    f.setPointSize(16);
    FCimke->setFont(f);
    FCimke->setMinimumWidth(260);
    FCimke->installEventFilter(new TKerekCimke(FCimke, [this](int d) { Forgatas(d); }));
    connect(elozo, &QToolButton::clicked, this, [this] { Forgatas(-1); });
    connect(kov, &QToolButton::clicked, this, [this] { Forgatas(1); });
    h->addWidget(elozo);
    h->addWidget(FCimke, 1);
    h->addWidget(kov);
}

void TSzovegkerek::SetElemek(const QList<QPair<int, QString>>& Elemek)
{
    FElemek = Elemek;
    FIndex = FElemek.isEmpty() ? -1 : 0;
    Kiiras();
}

void TSzovegkerek::SetKod(int Kod)
{
    // The loop runs to the end, so of items sharing a code the last is chosen.
    FIndex = -1;
    for (int i = 0; i < FElemek.size(); ++i)
        if (FElemek[i].first == Kod)
            FIndex = i;
    Kiiras();
}

int TSzovegkerek::Kod() const
{
    // Without a chosen item the code is 0, the same as for an item that carries code 0.
    return FIndex < 0 ? 0 : FElemek[FIndex].first;
}

QString TSzovegkerek::Szoveg() const
{
    return FIndex < 0 ? QString() : FElemek[FIndex].second;
}

void TSzovegkerek::Forgatas(int Lepes)
{
    if (FElemek.isEmpty())
        return;
    const int n = static_cast<int>(FElemek.size());
    // With nothing chosen the turn starts from item 0, so a step of 1 lands on item 1. Of three
    // items, -1 from the first gives (0 - 1 + 3) % 3 = 2, the last.
    FIndex = ((FIndex < 0 ? 0 : FIndex) + Lepes % n + n) % n;
    Kiiras();
    Q_EMIT Valtozott(Kod());
}

void TSzovegkerek::Kiiras()
{
    FCimke->setText(Szoveg());
}
