/*
 * Splits one package into several by a plan of quantities listed for the user beforehand. Two free
 * functions compute the plan without touching the database; the form keeps it in FDarabok.
 * FMutatott holds the quantity as loaded, and both plans start from it. MegbontasClick therefore
 * rereads the package, goes on if the quantity still matches, and passes FDarabok to the package
 * operator inside a transaction. Loading a package drops the plan.
 */
#include "stock/packages/frmcsomagbontas.h"

#include "framework/tervixrovid.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <cmath>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::R4;

}  // namespace

namespace frmCsomagBontas {

bool Bontas_Darabra(double aMennyiseg, double aDarab, QList<double>& oDarabok, QString& oHiba)
{
    oDarabok.clear();
    if (!(aDarab > 1)) {
        oHiba = L("A bontás darabszáma egynél nagyobb kell legyen!");
        return false;
    }
    if (!(aMennyiseg > 0))
        return true;
    const int n = int(std::trunc(aDarab));
    double maradek = R4(aMennyiseg);
    // nearbyint rounds halves to the even neighbour.
    const double resz = std::nearbyint(R4(maradek / n));
    // Equal rounded shares come first and the last piece takes what is left, so the pieces add up
    // to the quantity. For 10 in 4 pieces the share 2.5 rounds to 2, giving 2, 2, 2 and 4; for 7
    // in 2 pieces 3.5 rounds to 4, giving 4 and 3.
    for (int i = 0; i < n - 1; ++i) {
        oDarabok << resz;
        maradek = R4(maradek - resz);
    }
    oDarabok << maradek;
    return true;
}

bool Bontas_Mennyisegekre(double aMennyiseg, const QString& aSzoveg, QList<double>& oDarabok, QString& oHiba)
{
    oDarabok.clear();
    // Gathered locally and copied out at the end, so a failure leaves oDarabok empty, not half
    // filled.
    QList<double> darabok;
    double maradek = R4(aMennyiseg);
    try {
        // The comma separates quantities whatever the number format. For a quantity of 10, "3,4"
        // leaves 3 over and gives 3, 4, 3; "4,6" leaves nothing over and stays at two pieces.
        for (const QString& resz : aSzoveg.trimmed().split(QLatin1Char(','))) {
            const double d = StrToFloat(resz);
            darabok << d;
            maradek = R4(maradek - d);
        }
    } catch (const Exception& e) {
        oHiba = e.Message();
        return false;
    }
    if (maradek < 0) {
        oHiba = L("A részértékek összesenje nagyobb, mint az aktuális érték!");
        return false;
    }
    if (maradek > 0)
        darabok << maradek;
    oDarabok = darabok;
    return true;
}

bool Csomag_Bontas(int aCsomag_Kod, int aCikk_Kod, bool aValaszto)
{
    std::unique_ptr<Tfrm_CsomagBontas, TFormDeleter> f(CreateForm<Tfrm_CsomagBontas>(nullptr));
    // Must be set before Csomag_Betoltes, which looks up the article's texts by it.
    f->FCikk_Kod = aCikk_Kod;
    f->b_valaszt->setVisible(aValaszto);
    f->Csomag_Betoltes(aCsomag_Kod);
    return f->ShowModal() == mrOk;
}

}  // namespace frmCsomagBontas

Tfrm_CsomagBontas::Tfrm_CsomagBontas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    FCSD = new TTervixCikkCsomagData(this);
    dsCSD = new TDataSource(this);
    dsCSD->setObjectName(L("dsCSD"));
    dsCSD->SetDataSet(FCSD);
    setupUi(this);
    ce_akt->SetReadOnly(true);
    ce_akt->SetDisplayFormat(L(",0.####"));
    ce_akt->SetDecimalPlaces(4);
    ce_darab->SetDisplayFormat(L("0"));
    ce_darab->SetDecimalPlaces(0);
    b_megsem->SetModalResult(mrCancel);
    connect(b_valaszt, &QPushButton::clicked, this, [this] { ValasztClick(); });
    connect(b_bontas_darabra, &QPushButton::clicked, this, [this] { BontasDarabraClick(); });
    connect(b_bontas_mennyisegekre, &QPushButton::clicked, this, [this] { BontasMennyisegekreClick(); });
    connect(b_megbontas, &QPushButton::clicked, this, [this] { MegbontasClick(); });
}

Tfrm_CsomagBontas::~Tfrm_CsomagBontas() = default;

void Tfrm_CsomagBontas::Csomag_Betoltes(int aCsomag_Kod)
{
    // The old plan was worked out for the package shown before, so it goes first. With code 0 the
    // method stops after the article's texts: FMutatott stays 0, and a split by count then yields
    // an empty plan.
    FDarabok.clear();
    FMutatott = 0;
    lb_darabok->clear();
    l_csomag_info->clear();
    e_mennyisegek->SetText(QString());
    FCSD->Close();
    TTervixCCSIRekord ccsi;
    TervixCikkData::CCSI_Rekord_Kitoltese(FCikk_Kod, false, true, ccsi);
    l_cikk_info->setText(ccsi.Info);
    l_csomag_nev->setText(ccsi.Csomag_Nev);
    if (aCsomag_Kod == 0)
        return;
    FCSD->Megnyitas_Koddal2(aCsomag_Kod, true);
    FMutatott = FCSD->daMennyiseg();
    l_csomag_info->setText(L("Kód: ") + QString::number(FCSD->daKod()) + L(" Azo: ") + FCSD->daAzonosito());
}

void Tfrm_CsomagBontas::ValasztClick()
{
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas)
        return;
    QStringList kodok;
    // kodok goes in with the present package's code and comes back with the choice, whose first
    // code is loaded. A false result or an empty list leaves the form and its plan as they were.
    if (FCSD->VanSor())
        kodok << QString::number(FCSD->daKod());
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    if (TervixBizonylatGenerator::CikkCsomag_Valasztas(FCikk_Kod, true, QVariant(), QVariant(), false, kodok,
                                                       mennyisegek, false, false, false, QVariant(), igeny, 0, false)
        && !kodok.isEmpty())
        Csomag_Betoltes(kodok.first().toInt());
}

void Tfrm_CsomagBontas::Terv_Listazasa()
{
    lb_darabok->clear();
    for (double d : FDarabok)
        lb_darabok->addItem(FloatToStr(d));
}

void Tfrm_CsomagBontas::BontasDarabraClick()
{
    QString hiba;
    QList<double> darabok;
    // Built in a local list, so a refused count leaves the earlier plan and its listing in place.
    if (!frmCsomagBontas::Bontas_Darabra(FMutatott, ce_darab->Value(), darabok, hiba)) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    FDarabok = darabok;
    Terv_Listazasa();
}

void Tfrm_CsomagBontas::BontasMennyisegekreClick()
{
    QString hiba;
    QList<double> darabok;
    if (!frmCsomagBontas::Bontas_Mennyisegekre(FMutatott, e_mennyisegek->Text(), darabok, hiba)) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    FDarabok = darabok;
    Terv_Listazasa();
}

bool Tfrm_CsomagBontas::MegbontasClick()
{
    if (!FCSD->VanSor())
        return false;
    const int kod = FCSD->daKod();
    TervixNaplo::Naploz(L("Csomag megbontás kezdete. Csomag kód: ") + QString::number(kod));
    QList<int> ujKodok;
    try {
        // The package may have changed since it was shown, so it is read afresh. Csak_Aktiv_Lehet
        // gives no result to test here; a refusal arrives as an exception in the outer catch.
        FCSD->Megnyitas_Koddal2(kod, true);
        FCSD->Csak_Aktiv_Lehet();
        // The plan was made for FMutatott and fits no other quantity. If 10 was shown and 8 is
        // stored now, the package is reloaded, the plan is dropped and the user has to plan again.
        if (R4(FCSD->daMennyiseg()) != R4(FMutatott)) {
            frmTervixMsgDialog::TervixShowMessage(L("A csomag adatai időközben megváltoztak, frissítem őket!"));
            Csomag_Betoltes(kod);
            return false;
        }
        if (FCSD->daMRRaktar_Kod() != 0) {
            // Has its own catch so that the message appears as it is and the form is refreshed,
            // instead of being reported as a failed split.
            try {
                FCSD->Csak_Kezi_Raktarban_Lehet();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
                Csomag_Betoltes(kod);
                return false;
            }
        }
        TervixBizonylatGenerator::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(kod);
        TPgTransaction tr(GlobalPgConnection);
        TTervixCsomagOperator op;
        op.SetCsomagKod(kod);
        op.Csomag_Megbontas(FDarabok, ujKodok);
        tr.Commit();
    } catch (const Exception& e) {
        // The window stays open with FDarabok untouched, so the same plan can be tried again.
        TervixNaplo::NaplozHiba(L("Megbontási hiba: ") + e.Message());
        frmTervixMsgDialog::TervixErrorMessage(L("A megbontás során hiba történt. A hibaüzenet: ") + e.Message());
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(L("A megbontás sikerült!"));
    QStringList kodok;
    for (int k : ujKodok)
        kodok << QString::number(k);
    // Runs after the commit, so the new packages it refers to are already stored.
    TervixBizonylatGenerator::Cimkenyomtatas_Es_Betarolas(this, c_betarol->isChecked(), kodok);
    TervixNaplo::Naploz(L("Csomag megbontás vége."));
    SetModalResult(mrOk);
    return true;
}
