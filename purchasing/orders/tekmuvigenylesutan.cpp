/*
 * Asks in a modal window which operation should follow a reel's assignment and on which of the
 * machine's two branches. The opener proposes a free branch from the packages now on the machine,
 * and OK checks the occupancy again before accepting operation 2. The caller's variables change
 * only on OK.
 */
#include "purchasing/orders/tekmuvigenylesutan.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/db/pgconnection.h"
#include "stock/engine/tervixcsomagkonstansok.h"

#include <QRadioButton>
#include <QSpinBox>

#include <memory>

#include "platform/core/utf8.h"

namespace TekMuvIgenylesUtan {

// With no rows string_agg gives null, which becomes an empty text and matches neither branch, so
// the list is empty. The result holds "1" and "2" at most, in that order.
QStringList Foglalt_Gep_Agak(int aMGep_Kod)
{
    const QString agak = GlobalPgConnection
                             ->QueryValue(L("select string_agg(distinct mgep_melyik_ag::text, ',') from cikk_csomag"
                                            " where allapot = $1 and mgep_kod = $2"),
                                          {TervixCikkData::Csomag_Allapot_Gepre_Rakva, aMGep_Kod})
                             .toString();
    QStringList r;
    const QStringList lista = agak.split(QLatin1Char(','));
    for (const char* ag : {"1", "2"})
        if (lista.contains(L(ag)))
            r << L(ag);
    return r;
}

// Branch 1 is preferred: with "1" taken oAg is 2, otherwise 1. When both are taken oAg keeps its
// value.
bool Szabad_Gep_Ag(const QStringList& aFoglalt, int& oAg)
{
    if (aFoglalt.contains(L("1")) && aFoglalt.contains(L("2")))
        return false;
    oAg = aFoglalt.contains(L("1")) ? 2 : 1;
    return true;
}

bool TekMuvIgenylesUtan_Megnyitas(int& vMuvelet, int aMGep_Kod, int& oAg)
{
    std::unique_ptr<Tfrm_TekMuvIgenylesUtan, TFormDeleter> f(CreateForm<Tfrm_TekMuvIgenylesUtan>(nullptr));
    f->FMGEP_Kod = aMGep_Kod;
    int ag = 1;
    // The result may be ignored: with both branches taken ag stays 1, and btnOKClick refuses
    // operation 2.
    Szabad_Gep_Ag(Foglalt_Gep_Agak(aMGep_Kod), ag);
    f->seAg->setValue(ag);
    f->SetMuvelet(vMuvelet);
    if (f->ShowModal() != mrOk)
        return false;
    vMuvelet = f->Muvelet();
    oAg = f->seAg->value();
    return true;
}

}  // namespace TekMuvIgenylesUtan

Tfrm_TekMuvIgenylesUtan::Tfrm_TekMuvIgenylesUtan(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    seAg->setRange(1, 2);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_TekMuvIgenylesUtan::~Tfrm_TekMuvIgenylesUtan() = default;

// The array order defines the operation numbers, so it must match SetMuvelet and the callers.
int Tfrm_TekMuvIgenylesUtan::Muvelet() const
{
    const QRadioButton* r[] = {rbSemmi, rbLeforgat, rbBekeszit};
    for (int i = 0; i < 3; ++i)
        if (r[i]->isChecked())
            return i;
    return -1;
}

void Tfrm_TekMuvIgenylesUtan::SetMuvelet(int aIndex)
{
    QRadioButton* r[] = {rbSemmi, rbLeforgat, rbBekeszit};
    if (aIndex >= 0 && aIndex < 3)
        r[aIndex]->setChecked(true);
}

void Tfrm_TekMuvIgenylesUtan::btnOKClick()
{
    const int m = Muvelet();
    if (m < 0)
        return;
    // Only operation 2 needs a free branch. The occupancy is queried afresh, as it can change
    // while the window is open.
    if (m == 2) {
        const QStringList foglalt = TekMuvIgenylesUtan::Foglalt_Gep_Agak(FMGEP_Kod);
        int ag = 0;
        if (!TekMuvIgenylesUtan::Szabad_Gep_Ag(foglalt, ag)) {
            frmTervixMsgDialog::TervixErrorMessage(L("Az adott gépen minden ág foglalt már!"));
            return;
        }
        if (foglalt.contains(QString::number(seAg->value()))) {
            frmTervixMsgDialog::TervixErrorMessage(L("A gépen az adott ág már foglalt. Válasszon másikat!"));
            return;
        }
    }
    SetModalResult(mrOk);
}
