#include "jobbag/montirvazlatok.h"

#include "communication/attachments/fajlok.h"
#include "costing/editor/montirvazlattorzs.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

#include <QLabel>
#include "hooks/productionhooks.h"

TmontirvazlatokForm::TmontirvazlatokForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The sketch's columns first, so that its own names (nev, meretx ...)
    // are the ones the detail shows.
    montirvazlat = CreateTervixQuery(
        this, QStringLiteral("select montirvazlat.*, tag.kod as tagkod, tag.oldal as \"OLDAL1\", tag.szin1 as \"SZIN1\","
                             " tag.szin2 as \"SZIN2\", gep.nev as gepnev, tagtip.nev as tagtipnev, kotip.nev as kotipnev"
                             " from tag "
                             "inner join gep on gep.kod=tag.gep "
                             "left outer join tagtip on tagtip.kod=tag.tipus "
                             "left outer join montirvazlat on montirvazlat.montirvazlatkod=tag.montirvazlatkod "
                             "left outer join tervixszotar kotip on kotip.kod=montirvazlat.koteszettipuskod "
                             "where tag.munka=:munkakod "
                             "order by tag.kod"));
    montirvazlat->setObjectName(QStringLiteral("montirvazlat"));
    dsMontirvazlat = new TDataSource(this);
    dsMontirvazlat->setObjectName(QStringLiteral("dsMontirvazlat"));
    dsMontirvazlat->SetDataSet(montirvazlat);
    setupUi(this);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsMontirvazlat,
                                    {{"", "tagtipnev", "Név"},
                                     {"", "OLDAL1", "Oldal"},
                                     {"", "SZIN1", "E."},
                                     {"", "SZIN2", "H."},
                                     {"", "gepnev", "Gép"}});
    montirvazlat->AfterScroll.AddListener([this](TDataSet*) { Kovetes(); });
    connect(btnTaskak, &QPushButton::clicked, this, [this] { btnTaskakClick(); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] { btnFajlokClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TmontirvazlatokForm::~TmontirvazlatokForm() = default;

void TmontirvazlatokForm::Megnyitas(int Taska)
{
    TervixQuery::ReopenByParam(montirvazlat, QStringLiteral("munkakod"), TervixCommonTools::TaskaElsoMunka(Taska), true);
    Kovetes();
}

void TmontirvazlatokForm::Kovetes()
{
    if (!montirvazlat->Active() || montirvazlat->IsEmpty()) {
        lblPapirMeret->clear();
        lblMeret->clear();
        lblKiloves->clear();
        return;
    }
    auto s = [this](const char* m) { return montirvazlat->FieldByName(QString::fromLatin1(m))->AsString(); };
    lblPapirMeret->setText(s("vagottx") + QStringLiteral("x") + s("vagotty"));
    lblMeret->setText(s("meretx") + QStringLiteral("x") + s("merety"));
    static const char* const kiloves[] = {"S-W", "Beforgatva", "Buktatva"};
    const int k = montirvazlat->FieldByName(QStringLiteral("kiloves"))->AsInteger();
    lblKiloves->setText(montirvazlat->FieldByName(QStringLiteral("kiloves"))->IsNull() || k < 0 || k > 2
                            ? QString()
                            : QString::fromUtf8(kiloves[k]));
}

void TmontirvazlatokForm::btnTaskakClick()
{
    if (montirvazlat->IsEmpty() || montirvazlat->FieldByName(QStringLiteral("montirvazlatkod"))->IsNull())
        return;
    if (ProductionHooks.MontirvazlatTaskakProc)
        ProductionHooks.MontirvazlatTaskakProc(montirvazlat->FieldByName(QStringLiteral("montirvazlatkod"))->AsInteger());
}

void TmontirvazlatokForm::btnFajlokClick()
{
    if (montirvazlat->IsEmpty() || montirvazlat->FieldByName(QStringLiteral("montirvazlatkod"))->IsNull())
        return;
    const int kod = montirvazlat->FieldByName(QStringLiteral("montirvazlatkod"))->AsInteger();
    Fajlok::FajlokMegjelenitese(QStringLiteral("MVT"), kod, QString::number(kod), false);
}

void TmontirvazlatokForm::DoClose(TCloseAction& Action)
{
    montirvazlat->Close();
    TTervixDevExForm::DoClose(Action);
}

namespace montirvazlatok {

void TaskaMontirvazlatai(int Taska)
{
    std::unique_ptr<TmontirvazlatokForm, TFormDeleter> f(CreateForm<TmontirvazlatokForm>(nullptr));
    f->Megnyitas(Taska);
    f->ShowModal();
}

}  // namespace montirvazlatok
