#include "jobbag/rendinfo.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/editors/mezokotes.h"

#include <QCheckBox>

namespace {

QString RiL(const char* s) { return QString::fromUtf8(s); }

}  // namespace

namespace RendInfo {

void RendelesInfo(int Kod)
{
    std::unique_ptr<TRendInfoForm, TFormDeleter> f(CreateForm<TRendInfoForm>(nullptr));
    f->Megnyitas(Kod);
    f->ShowModal();
}

}  // namespace RendInfo

TRendInfoForm::TRendInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    RendInfo = CreateTervixQuery(
        this,
        RiL("select rendeles.*,"
            " (select nev from tervixszotar where tervixszotar.kod=rendeles.parna) as parnanev,"
            " partner.company as partnernev,  partner.szedesinfo,"
            " cikk.nev as cikknev, cikk.cikkszam as cikkszam,"
            " (select nev from felhasznalo where felhasznalo.kod=rendeles.rogzitette) as rogzitettenev,"
            " (select nev from felhasznalo where felhasznalo.kod=rendeles.rendelte) as rendeltenev,"
            " (select nev from felhasznalo where felhasznalo.kod=rendeles.beerkeztette) as beerkeztettenev,"
            " (select nev from dolgozo where dolgozo.kod=rendeles.szedte) as szedtenev,"
            " (select nev from dolgozo where dolgozo.kod=rendeles.gravirozta) as graviroztanev,"
            " (select nev from dolgozo where dolgozo.kod=rendeles.szerelte) as szereltenev,"
            " (select nev from kiszallit where kiszallit.kod=rendeles.szallitas) as szallitasnev"
            " from rendeles left join partner on partner.code=rendeles.partner"
            " left join stampcikk cikk on cikk.kod=rendeles.cikk"
            " where rendeles.kod=:kod"));
    RendInfo->setObjectName(RiL("RendInfo"));
    dsRendInfo = new TDataSource(this);
    dsRendInfo->setObjectName(RiL("dsRendInfo"));
    dsRendInfo->SetDataSet(RendInfo);
    dsRendInfo->SetAutoEdit(false);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    const std::pair<QCheckBox*, const char*> jelzok[] = {
        {chkRendelve, "rendelve"}, {chkBeerkezett, "beerkezve"}, {chkSzedes, "szedes"},
        {chkGravir, "gravir"},     {chkSzereles, "szerelve"},     {chkKeszletrol, "keszletrol"}};
    for (const auto& [c, mezo] : jelzok) {
        new TCheckKotes(c, dsRendInfo, RiL(mezo));
        c->setEnabled(false);
    }
}

TRendInfoForm::~TRendInfoForm()
{
    // The bound check boxes go with the form: unbind them first.
    dsRendInfo->SetDataSet(nullptr);
}

void TRendInfoForm::Megnyitas(int Kod) { TervixQuery::ReopenByParam(RendInfo, RiL("kod"), Kod, true); }

void TRendInfoForm::DoClose(TCloseAction& Action)
{
    RendInfo->Close();
    TTervixDevExForm::DoClose(Action);
}
