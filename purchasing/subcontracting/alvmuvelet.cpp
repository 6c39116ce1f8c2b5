/*
 * Fills two lists beside an operation combo: a button menu of a job's outside-work cost lines and
 * the combo's own sorted names. Opening a job reruns the cost query and enables the button if rows
 * came back. A click builds the menu from that dataset and turns the pick back into a row
 * position, and the owner's callback then reads the chosen line from the dataset's current row.
 */
#include "purchasing/subcontracting/alvmuvelet.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "ui/cxtervixdbcombobox.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "platform/core/utf8.h"

namespace {

// Outside-work cost lines (operation kind 8) of the job's parts and of the
// job itself.
const char* const KoltsegSQL =
    "select true as tagos, tagktg.kod, tagktg.nev, tagktg.ar, tagktg.mennyiseg, tagktg.me from tag\n"
    "inner join tagktg on tagktg.kod=tag.kod and tagktg.muvelet=8\n"
    "where tag.munka=:munkakod\n"
    "union\n"
    "select false as tagos, munkaktg.kod, munkaktg.nev, munkaktg.ar, munkaktg.mennyiseg, munkaktg.me from munkaktg\n"
    "where munkaktg.kod=:munkakod and munkaktg.muvelet=8\n"
    "order by tagos, kod";

}  // namespace

TAlvMuveletMezo::TAlvMuveletMezo(QObject* AOwner, TcxTervixDBComboBox* Mezo, QHBoxLayout* Gombok,
                                 std::function<void(TDataSet* Sor)> Valasztas)
    : QObject(AOwner), FMezo(Mezo), FValasztas(std::move(Valasztas))
{
    ktgsql = CreateTervixQuery(this, L(KoltsegSQL));
    ktgsql->setObjectName(L("ktgsql"));
    btnKoltseg = new QToolButton(Mezo->parentWidget());
    btnKoltseg->setObjectName(L("btnKoltseg"));
    btnKoltseg->setText(L("Kalk."));
    btnKoltseg->setToolTip(L("A kalkuláció alvállalkozói műveletei"));
    btnKoltseg->setEnabled(false);
    // Directly after the combo; were the combo not in this layout, indexOf would give -1 and the
    // button would go to position 0.
    Gombok->insertWidget(Gombok->indexOf(Mezo) + 1, btnKoltseg);
    // An unsorted list in the calculation's order; Esc picks nothing.
    connect(btnKoltseg, &QToolButton::clicked, this, [this] {
        QMenu m(btnKoltseg);
        const QStringList nevek = KoltsegNevek();
        // The row number travels with the action, so two cost lines of the same name stay
        // distinct.
        for (int i = 0; i < nevek.size(); ++i)
            m.addAction(nevek[i])->setData(i);
        if (QAction* a = m.exec(btnKoltseg->mapToGlobal(QPoint(0, btnKoltseg->height()))))
            KoltsegValasztas(a->data().toInt());
    });
    NevekBetoltese();
    // The names drop down sorted, also after the list button has edited them.
    Mezo->OnInitPopup = [this](QObject*, bool&) { Rendezes(); };
}

TAlvMuveletMezo::~TAlvMuveletMezo() = default;

void TAlvMuveletMezo::Megnyitas(int Munkakod)
{
    TervixQuery::ReopenByParam(ktgsql, L("munkakod"), Munkakod, true);
    btnKoltseg->setEnabled(!ktgsql->IsEmpty());
}

QStringList TAlvMuveletMezo::KoltsegNevek() const
{
    QStringList r;
    if (!ktgsql->Active())
        return r;
    // Moves the shared cursor to the end, so the current row means nothing afterwards.
    for (ktgsql->First(); !ktgsql->Eof(); ktgsql->Next())
        r << ktgsql->FieldByName(L("nev"))->AsString();
    return r;
}

void TAlvMuveletMezo::KoltsegValasztas(int Index)
{
    // With 3 rows, 0 to 2 pass; index 2 then takes two steps from the first row.
    if (!ktgsql->Active() || Index < 0 || Index >= ktgsql->RecordCount())
        return;
    ktgsql->First();
    for (int i = 0; i < Index; ++i)
        ktgsql->Next();
    if (FValasztas)
        FValasztas(ktgsql);
}

void TAlvMuveletMezo::NevekBetoltese()
{
    FMezo->SetItems({L("fóliázás"), L("stancolás"), QString()});
    FMezo->FillUpValues();
    Rendezes();
}

// Trims and sorts ignoring case, so an empty name comes first; the list is set again only when
// that changed something.
void TAlvMuveletMezo::Rendezes()
{
    QStringList nevek;
    for (const QString& n : FMezo->Items())
        nevek << n.trimmed();
    nevek.sort(Qt::CaseInsensitive);
    if (nevek != FMezo->Items())
        FMezo->SetItems(nevek);
}
