/*
 * Shows a code tree read from one option and returns the code of the node the user picks.
 * KodValasztasFabol creates the form, has Betoltes build the tree, runs it modally and cuts the
 * code out of the selected text. Selection changes, whether by click or by search, drive the OK
 * button through OKAllapot.
 */
#include "ui/kontirtorzs.h"

#include "framework/tervixopciotabla.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace Kontirtorzs {

QString NodeKod(const QString& Szoveg)
{
    // The first hyphen ends the code: "511 - Anyag" gives "511", but "51-1 - Anyag" gives only
    // "51".
    const qsizetype i = Szoveg.indexOf(u'-');
    return i < 0 ? QString() : Szoveg.left(i).trimmed();
}

bool KodValasztasFabol(const QString& FaNev, const QString& Felirat, QString& Kod)
{
    // Cleared before the form opens, so a cancelled choice cannot leave an old code behind.
    Kod.clear();
    std::unique_ptr<TKontirtorzsForm, TFormDeleter> f(CreateForm<TKontirtorzsForm>(nullptr));
    f->SetCaption(Felirat);
    f->Betoltes(FaNev);
    if (f->ShowModal() != mrOk)
        return false;
    Kod = NodeKod(f->ValasztottSzoveg());
    return !Kod.isEmpty();
}

}  // namespace Kontirtorzs

namespace ujKontir {

bool KontirValasztas(QString& Kod) { return Kontirtorzs::KodValasztasFabol(L("kontirtorzs"), L("Kontírszámok"), Kod); }

}  // namespace ujKontir

TKontirtorzsForm::TKontirtorzsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    tvKontir->setSortingEnabled(true);
    tvKontir->sortByColumn(0, Qt::AscendingOrder);
    connect(eKereses, &QLineEdit::textChanged, this, [this] { KeresesValtozas(); });
    connect(btnKereses, &QPushButton::clicked, this, [this] { KovetkezoKereses(); });
    connect(tvKontir, &QTreeWidget::currentItemChanged, this, [this] { OKAllapot(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOK->isEnabled())
            SetModalResult(mrOk);
    });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OKAllapot();
}

TKontirtorzsForm::~TKontirtorzsForm() = default;

void TKontirtorzsForm::Betoltes(const QString& FaNev)
{
    tvKontir->clear();
    const QString szoveg = GlobalOpcioTabla()->ReadText(FaNev, QString());
    // The last node of each depth is the parent of the next deeper line.
    QList<QTreeWidgetItem*> szulok;
    for (const QString& sor : szoveg.split(QRegularExpression(L("\r\n|\r|\n")))) {
        qsizetype melyseg = 0;
        while (melyseg < sor.size() && sor.at(melyseg) == u'\t')
            ++melyseg;
        const QString nev = sor.mid(melyseg);
        // Blank lines leave the parent list alone, so the next line still finds its parent.
        if (nev.trimmed().isEmpty())
            continue;
        // A line can be at most one level below the node before it. Three tabs right after a root
        // line are cut to depth 1, and a first line with tabs becomes a root.
        melyseg = qMin<qsizetype>(melyseg, szulok.size());
        auto* elem = melyseg == 0 ? new QTreeWidgetItem(tvKontir) : new QTreeWidgetItem(szulok.at(melyseg - 1));
        elem->setText(0, nev);
        // Drops the deeper nodes of the finished branch, so that the new node lands at index
        // melyseg and becomes the parent for the next depth.
        szulok.resize(melyseg);
        szulok.append(elem);
    }
    tvKontir->sortItems(0, Qt::AscendingOrder);
    OKAllapot();
}

QString TKontirtorzsForm::ValasztottSzoveg() const
{
    const QTreeWidgetItem* e = tvKontir->currentItem();
    return e ? e->text(0) : QString();
}

void TKontirtorzsForm::OKAllapot()
{
    const QTreeWidgetItem* e = tvKontir->currentItem();
    // A tree without a selected node also disables OK.
    btnOK->setEnabled(e && e->childCount() == 0);
}

bool TKontirtorzsForm::Kereses(QTreeWidgetItem* Utan)
{
    const QString minta = eKereses->text();
    if (minta.isEmpty())
        return false;
    QTreeWidgetItemIterator it(tvKontir);
    // The walk first moves to Utan and then one step past it, so a repeated search does not find
    // the same node again. It stops at the last node and does not start over.
    if (Utan) {
        while (*it && *it != Utan)
            ++it;
        if (*it)
            ++it;
    }
    for (; *it; ++it)
        if ((*it)->text(0).contains(minta, Qt::CaseInsensitive)) {
            tvKontir->setCurrentItem(*it);
            return true;
        }
    return false;
}

void TKontirtorzsForm::KeresesValtozas() { Kereses(nullptr); }

void TKontirtorzsForm::KovetkezoKereses()
{
    // Focus moves to the tree only on a hit; searching while typing leaves it in the edit field.
    if (Kereses(tvKontir->currentItem()))
        tvKontir->setFocus();
}
