#include "customfields/forms/frmmburlapkodnev.h"

#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "customfields/forms/frmmburlapurlap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmgetvalue.h"

#include <QVBoxLayout>

#include <memory>

using namespace frmTervixMsgDialog;
using namespace TervixCommonTools;

Tfrm_MBUrlap_KodNev::Tfrm_MBUrlap_KodNev(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_MBUrlap_KodNev"));
    resize(420, 460);
    ql = CreateTervixQuery(this, QStringLiteral("select * from MBUR_kodnev where mezo_kod = :pk order by sorrend, nev "));
    tl = CreateTervixQuery(this, QStringLiteral(" select * from MBUR_kodnev where kod = :kod "), true, QStringLiteral("kod"));
    tl->SetDefaultValues(true);
    tl->AfterInsert = [this](TDataSet*) {
        tl->FieldByName(QStringLiteral("mezo_kod"))->SetAsInteger(int(FPropLeiro.Kod));
    };
    dso_ql = new TDataSource(this);
    dso_ql->SetDataSet(ql);
    dxLayoutControl1 = AblakElrendezes(this);
    TLayoutGroup* fo = dxLayoutControl1->AddGroup(ldHorizontal);
    g = UrlapRacs(QStringLiteral("g"), dso_ql, {{"nev", QStringLiteral("Név")}});
    fo->AddItem(g);
    TLayoutGroup* gombok = fo->AddGroup(ldVertical);
    auto gomb = [&](TButton*& b, const char* nev, const QString& felirat, std::function<void()> h) {
        b = new TButton(felirat);
        b->setObjectName(QString::fromLatin1(nev));
        gombok->AddItem(b);
        connect(b, &QPushButton::clicked, this, [h = std::move(h)] { UrlapParancs(h); });
    };
    gomb(b_frissit, "b_frissit", QStringLiteral("Frissítés"), [this] { Frissites(-1); });
    gomb(b_uj, "b_uj", QStringLiteral("Új"), [this] { b_ujClick(); });
    gomb(b_mod, "b_mod", QStringLiteral("Módosítás"), [this] { b_modClick(); });
    gomb(b_torol, "b_torol", QStringLiteral("Törlés"), [this] { b_torolClick(); });
    gomb(bbtn_elore, "bbtn_elore", QStringLiteral("Tétel előre"), [this] { Mozgatas(-2); });
    gomb(bbtn_fel, "bbtn_fel", QStringLiteral("Tétel fel"), [this] { Mozgatas(-1); });
    gomb(bbtn_le, "bbtn_le", QStringLiteral("Tétel le"), [this] { Mozgatas(1); });
    gomb(bbtn_hatra, "bbtn_hatra", QStringLiteral("Tétel hátra"), [this] { Mozgatas(2); });
    gomb(b_bezar, "b_bezar", QStringLiteral("Bezárás"), [this] { SetModalResult(mrCancel); });
}

void Tfrm_MBUrlap_KodNev::SetPropLeiro(const TMBURMezoLeiro& aLeiro)
{
    FPropLeiro = aLeiro;
    SetCaption(QStringLiteral("A \"%1\" tulajdonság listájának szerkesztése").arg(aLeiro.Nev));
    QString mezo;
    bool lista = false;
    MBUrlapMezoTipusAdatai(aLeiro.Mezo_Tipus, mezo, lista);
    for (TButton* b : {bbtn_elore, bbtn_fel, bbtn_le, bbtn_hatra})
        b->setEnabled(lista);
    Frissites(-1);
}

void Tfrm_MBUrlap_KodNev::Frissites(int aKod)
{
    const int elozo = ListaAktualisKod(ql);
    ql->DisableControls();
    ql->Close();
    ql->ParamByName(QStringLiteral("pk"))->SetAsInteger(int(FPropLeiro.Kod));
    ql->Open();
    ListaKulcsMegtartasa(ql, elozo, aKod);
    ql->EnableControls();
}

void Tfrm_MBUrlap_KodNev::b_ujClick()
{
    QString nev;
    if (!frmGetValue::GetStringValue(QStringLiteral("Új tétel"), QStringLiteral("Név"), nev, 250))
        return;
    if (nev.trimmed().isEmpty()) {
        TervixShowMessage(QStringLiteral("A név nem lehet üres!"));
        return;
    }
    int sorrend = 0;
    if (!ql->IsEmpty()) {
        ql->Last();
        sorrend = ql->FieldByName(QStringLiteral("sorrend"))->AsInteger();
    }
    tl->Close();
    tl->ParamByName(QStringLiteral("kod"))->Clear();
    tl->Open();
    tl->Append();
    tl->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    tl->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(sorrend + 1);
    const int kod = tl->FieldByName(QStringLiteral("kod"))->AsInteger();
    tl->Post();
    tl->Close();
    Frissites(kod);
}

void Tfrm_MBUrlap_KodNev::b_modClick()
{
    if (ListaAktualisKod(ql) < 0) {
        b_ujClick();
        return;
    }
    if (!TervixQuestion(QStringLiteral(
            "Ön módosítja egy tétel értékét. Így az összes hivatkozás módosul. Valóban ezt akarja?")))
        return;
    QString nev = ql->FieldByName(QStringLiteral("nev"))->AsString();
    if (!frmGetValue::GetStringValue(QStringLiteral("Tétel módosítás"), QStringLiteral("Név"), nev, 250))
        return;
    if (nev.trimmed().isEmpty()) {
        TervixShowMessage(QStringLiteral("A név nem lehet üres!"));
        return;
    }
    if (!ListaTetelMegnyitasa(ql, tl, QStringLiteral("Kód/Név")))
        return;
    const int kod = ListaAktualisKod(ql);
    tl->Edit();
    tl->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    tl->Post();
    tl->Close();
    Frissites(kod);
}

void Tfrm_MBUrlap_KodNev::b_torolClick()
{
    const int kod = ListaAktualisKod(ql);
    if (kod < 0)
        return;
    QVariant v;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select mezo_kod from MBUR_adat where mezo_kod = :pk and ertek_lookup = :lk limit 1")));
    q->ParamByName(QStringLiteral("pk"))->SetAsInteger(int(FPropLeiro.Kod));
    q->ParamByName(QStringLiteral("lk"))->SetAsInteger(kod);
    q->Open();
    if (!q->IsEmpty()) {
        TervixShowMessage(QStringLiteral("Ez az érték használatban van, nem törölhető!"));
        return;
    }
    if (!TervixConfirmDelete(QStringLiteral("az aktuális tételt")))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("delete from MBUR_kodnev where kod = :kod"), {QStringLiteral("kod")}, {kod});
    Frissites(-1);
}

void Tfrm_MBUrlap_KodNev::Mozgatas(int aIrany)
{
    const int kod = ListaAktualisKod(ql);
    {
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
        ListaSorrendIras(ql, tl, aIrany);
        tr.Commit();
    }
    Frissites(kod);
}

void KodListaSzerkesztese(const TMBURMezoLeiro& aLeiro)
{
    std::unique_ptr<Tfrm_MBUrlap_KodNev> f(new Tfrm_MBUrlap_KodNev());
    f->SetPropLeiro(aLeiro);
    f->ShowModal();
}
