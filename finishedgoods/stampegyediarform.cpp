#include "finishedgoods/stampegyediarform.h"

#include "finishedgoods/belyegzocikkekform.h"
#include "finishedgoods/stampujegyediarform.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxquickreptools.h"

#include <memory>
#include "platform/core/utf8.h"

TStampEgyediArForm::TStampEgyediArForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qCsoport = CreateTervixQuery(this, L("select * from tervixszotar where szuro='parcikkcsoport' order by\n nev"));
    qCsoport->setObjectName(L("qCsoport"));
    qArak = CreateTervixQuery(this,
                              L("select parcikk.*, \n"
                                "(select stampcikk.nev from stampcikk where stampcikk.kod=parcikk.cikk) as cikknev, \n"
                                "(select stampcikk.ar from stampcikk where stampcikk.kod=parcikk.cikk) as listaar \n"
                                "from parcikk where partner =:kod"),
                              true, L("kod"));
    qArak->setObjectName(L("qArak"));
    dsCsoport = new TDataSource(this);
    dsCsoport->setObjectName(L("dsCsoport"));
    dsCsoport->SetDataSet(qCsoport);
    dsArak = new TDataSource(this);
    dsArak->setObjectName(L("dsArak"));
    dsArak->SetDataSet(qArak);
    SetPosition(poScreenCenter);
    setupUi(this);
    tvCsoport = CreateGridView(cxGrid1, L("tvCsoport"), dsCsoport, {{"nev", "Árcsoport"}},
                               {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                                .ColumnPrefix = L("colCs")});
    tvArak = CreateGridView(cxGrid2, L("tvArak"), dsArak,
                            {{"cikknev", "Megnevezés"},
                             {"ar", "Ár", {}, 0, true, false, L("### ##0.00")},
                             {"listaar", "Listaár", {}, 0, true, false, L("### ##0.00")},
                             {"beszar", "Besz.ár", {}, 0, true, false, L("### ##0.00")},
                             {"egyedi_beszar", "Saját b. ár", {}, 0, true, false, {}, epkCheckBox}},
                            {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                             .ColumnPrefix = L("colAr")});
    qCsoport->AfterScroll.AddListener([this](TDataSet*) { ArakFrissites(); });
    connect(btnUjCikk, &QPushButton::clicked, this, [this] { btnUjCikkClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { btnMasolasClick(); });
    connect(btnCsopArak, &QPushButton::clicked, this, [this] { btnCsopArakClick(); });
    btnBezaras->SetModalResult(mrCancel);
    qCsoport->Open();
    ArakFrissites();
}

TStampEgyediArForm::~TStampEgyediArForm() = default;

int TStampEgyediArForm::Csoport() const
{
    return qCsoport->Active() && !qCsoport->IsEmpty() ? qCsoport->FBN(L("kod"))->AsInteger() : -1;
}

void TStampEgyediArForm::ArakFrissites(int Kod)
{
    qArak->Close();
    qArak->ParamByName(L("kod"))->SetAsInteger(Csoport());
    qArak->Open();
    if (Kod > 0)
        qArak->Locate(L("kod"), Kod, {});
}

void TStampEgyediArForm::btnUjCikkClick()
{
    if (Csoport() < 0)
        return;
    int cikk = 0, bear = 0;
    if (!BelyegzoCikkek::Belyegzo_Cikk_Valasztas(cikk, bear))
        return;
    qArak->Append();
    qArak->FBN(L("partner"))->SetAsInteger(Csoport());
    qArak->FBN(L("cikk"))->SetAsInteger(cikk);
    qArak->FBN(L("beszar"))->SetAsInteger(bear);
    qArak->Post();
    const int kod = qArak->FBN(L("kod"))->AsInteger();
    ArakFrissites(kod);
    qArak->Edit();
    if (StampArak::Stamp_Egyedi_Ar(qArak)) {
        qArak->Post();
    } else {
        qArak->Cancel();
        qArak->Delete();
    }
    ArakFrissites(kod);
}

void TStampEgyediArForm::btnModositasClick()
{
    if (!qArak->Active() || qArak->IsEmpty())
        return;
    const int kod = qArak->FBN(L("kod"))->AsInteger();
    qArak->Edit();
    if (StampArak::Stamp_Egyedi_Ar(qArak))
        qArak->Post();
    else
        qArak->Cancel();
    ArakFrissites(kod);
}

void TStampEgyediArForm::btnTorlesClick()
{
    QString hiba;
    if (!TervixUtils::SorTorlesKerdessel(qArak, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

void TStampEgyediArForm::btnExportClick()
{
    QString fajl;
    TervixUtils::ExportHTMLFajlba(qArak, false, fajl);
}

void TStampEgyediArForm::btnMasolasClick()
{
    if (Csoport() < 0)
        return;
    const int uj = StampArak::CsoportMasolas(Csoport());
    qCsoport->Close();
    qCsoport->Open();
    qCsoport->Locate(L("kod"), uj, {});
    ArakFrissites();
}

void TStampEgyediArForm::btnCsopArakClick()
{
    if (Csoport() < 0)
        return;
    QString szoveg = L("100,00");
    if (!kxquickreptools::InputQuery(L("Csoport árak arányos módosítása"), L("Arányszám %-ban"), szoveg))
        return;
    const double arany = StrToFloat(szoveg.trimmed());
    if (arany == 100 || arany <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Az arányszám nem lehet 100 és 0-nál nagyobbnak kell lennie."));
        return;
    }
    StampArak::CsoportArakModositasa(Csoport(), arany);
    ArakFrissites();
}

namespace StampArak {

bool Stamp_Egyedi_Ar(TDataSet* ParCikk)
{
    std::unique_ptr<TStampUjEgyediArForm> f(CreateForm<TStampUjEgyediArForm>(ParCikk, nullptr));
    return f->ShowModal() == mrOk;
}

void CsoportArakModositasa(int Csoport, double Arany)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    c->ExecSQL(L("update parcikk set ar = round((ar * $1::numeric) / 100, 2) where partner = $2"), {Arany, Csoport});
    c->ExecSQL(L("update parcikksav set ar = round((ar * $1::numeric) / 100, 2) where kod in (select kod from parcikk"
                 " where partner = $2 and savos)"),
               {Arany, Csoport});
    tr.Commit();
}

int CsoportMasolas(int Csoport)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    const int uj = c->QueryValue(L("insert into tervixszotar (szuro, nev, sorrend, leiras, megjegyzes, kategoria)"
                                   " select szuro, nev || '*', sorrend, leiras, megjegyzes, kategoria from tervixszotar"
                                   " where kod = $1 returning kod"),
                                 {Csoport})
                       .toInt();
    c->ExecSQL(L("insert into parcikk (partner, cikk, ar, beszar, egyedi_beszar, savos) select $2, cikk, ar, beszar,"
                 " egyedi_beszar, savos from parcikk where partner = $1 order by kod"),
               {Csoport, uj});
    tr.Commit();
    return uj;
}

void BelyegzoArlistak()
{
    std::unique_ptr<TStampEgyediArForm> f(CreateForm<TStampEgyediArForm>(nullptr));
    f->ShowModal();
}

}  // namespace StampArak
