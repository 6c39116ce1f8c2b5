#include "finishedgoods/sorszamokform.h"

#include "finishedgoods/szigsorszam.h"
#include "framework/dmskin.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/frmelemzogrid.h"

#include <memory>
#include "platform/core/utf8.h"

TSorszamokForm::TSorszamokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qSorszamok = CreateTervixQuery(this, QString());
    qSorszamok->setObjectName(L("qSorszamok"));
    dsSorszamok = new TDataSource(this);
    dsSorszamok->setObjectName(L("dsSorszamok"));
    dsSorszamok->SetDataSet(qSorszamok);
    SetPosition(poScreenCenter);
    setupUi(this);
    tvSorszamok = CreateGridView(cxGrid1, L("tvSorszamok"), dsSorszamok,
                                 {{"taskaszam", "Táskaszám"},
                                  {"cim", "Cím"},
                                  {"jel", "Jel"},
                                  {"sorszamtol", "Kezdő"},
                                  {"sorszamig", "Vége"},
                                  {"sorszamdb", "Sorszám/termék"},
                                  {"peldany", "Példány"},
                                  {"szam", {}, {}, 0, false}},
                                 {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = L("col")});
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    auto* s = new TcxStyle(this);
    TStyle* b = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L("styleNagyKitty")) : nullptr;
    s->Color = b && b->Color.isValid() ? b->Color : QColor(255, 108, 108);
    FKiemeles = s;
    tvSorszamok->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn*,
                                            TcxStyle*& S) {
        if (R.IsData() && Kiemelt(R.RecordIndex()))
            S = FKiemeles;
    };
    btnBezaras->SetModalResult(mrCancel);
}

TSorszamokForm::~TSorszamokForm() = default;

void TSorszamokForm::SetSQL(int tipus)
{
    qSorszamok->Close();
    switch (tipus) {
    case 1:
        qSorszamok->SetSQLText(
            L("select taskaszam, cim, sorszamjel as jel, sorszamtol, sorszamig, sorszamdb, \n"
              "cast(((sorszamig-sorszamtol)/ coalesce(sorszamdb, 1)) +1 as integer) as peldany, taska.szam from taska\n"
              "where partner=:partner and cikkszam=:cikkszam and sorszamtol>0\n"
              "order by jel, sorszamtol"));
        break;
    case 2:
        qSorszamok->SetSQLText(
            // The security has a name of its own: the title is the job bag's.
            L("select taskaszam, taska.cim, ertekpapir.sorjel as jel, ertekpapir.sorszamtol, ertekpapir.sorszamig, 1 as "
              "sorszamdb, \n"
              "ertekpapir.sorszamig-ertekpapir.sorszamtol+1 as peldany, ertekpapir.kod as szam\n"
              "from taska\n"
              "inner join ertekpapir on ertekpapir.taska=taska.szam and ertekpapir.ecikk=:ecikk\n"
              "order by jel, sorszamtol"));
        break;
    default:
        qSorszamok->SetSQLText(QString());
    }
}

bool TSorszamokForm::Kiemelt(int Rekord) const
{
    const TcxGridDBDataController* d = tvSorszamok->DataController();
    const auto ertek = [&](const char* m) { return d->Values(Rekord, QString::fromLatin1(m)); };
    const int szam = ertek("szam").toInt();
    return szam > 0 && szam != tsz && ertek("jel").toString() == jel &&
           SzigSorsz::Kiemelt(stol, sig, ertek("sorszamtol").toLongLong(), ertek("sorszamig").toLongLong());
}

void TSorszamokForm::showEvent(QShowEvent* e)
{
    if (!qSorszamok->Active() && !qSorszamok->SQL()->Text().trimmed().isEmpty())
        qSorszamok->Open();
    TTervixDevExForm::showEvent(e);
}

void TSorszamokForm::hideEvent(QHideEvent* e)
{
    qSorszamok->Close();
    TTervixDevExForm::hideEvent(e);
}

namespace SzigSorsz {

void SorszamokMegjelenites(qint64 Sorszamtol, qint64 Sorszamig, int Szam, const QString& Sorszamjel, int Partner,
                           const QString& Cikkszam)
{
    std::unique_ptr<TSorszamokForm> f(CreateForm<TSorszamokForm>(nullptr));
    f->SetSQL(1);
    f->stol = Sorszamtol;
    f->sig = Sorszamig;
    f->tsz = Szam;
    f->jel = Sorszamjel;
    f->qSorszamok->ParamByName(L("partner"))->SetAsInteger(Partner);
    f->qSorszamok->ParamByName(L("cikkszam"))->SetAsString(Cikkszam);
    f->ShowModal();
}

}  // namespace SzigSorsz
