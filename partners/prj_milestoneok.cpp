#include "partners/prj_milestoneok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "partners/projektmuveletek.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/mtetel.h"

namespace prj_milestoneok {

void MilestoneokMegnyitas()
{
    std::unique_ptr<Tprj_milestoneokForm, TFormDeleter> f(CreateForm<Tprj_milestoneokForm>(nullptr));
    f->ShowModal();
}

}  // namespace prj_milestoneok

Tprj_milestoneokForm::Tprj_milestoneokForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    const auto forras = [this](TDataSet* d, const char* Nev) {
        auto* s = new TDataSource(this);
        s->setObjectName(QLatin1String(Nev));
        s->SetDataSet(d);
        return s;
    };
    qMilestoneok = CreateTervixQuery(this, QStringLiteral("select * from prj_milestoneok order by nev, kod"), true,
                                     QStringLiteral("kod"), QStringLiteral("prj_milestoneok_kod_seq"));
    dsMilestoneok = forras(qMilestoneok, "dsMilestoneok");
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from csoport order by nev"));
    dsCsoportok = forras(qCsoportok, "dsCsoportok");
    qFelhasznalok = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo where x_aktiv order by nev"));
    dsFelhasznalok = forras(qFelhasznalok, "dsFelhasznalok");
    cdsSzinek = new TClientDataSet(this);
    cdsSzinek->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    cdsSzinek->FieldDefs().Add(QStringLiteral("nev"), ftString, 30);
    cdsSzinek->CreateDataSet();
    const struct {
        int Kod;
        const char* Nev;
    } szinek[] = {{-1, "Nincs"},          {0xFF0000, "Piros"},   {0x00A000, "Zöld"},  {0x0000FF, "Kék"},
                  {0xFFD700, "Sárga"},    {0xFF8C00, "Narancs"}, {0x800080, "Lila"},  {0x808080, "Szürke"}};
    for (const auto& s : szinek) {
        cdsSzinek->Append();
        cdsSzinek->FieldByName(QStringLiteral("kod"))->SetAsInteger(s.Kod);
        cdsSzinek->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(s.Nev));
        cdsSzinek->Post();
    }
    dsSzinek = forras(cdsSzinek, "dsSzinek");

    setupUi(this);
    btnBezaras->SetModalResult(mrOk);

    rgFelelostipus->SetItems({{QStringLiteral("Nincs változás"), 0},
                              {QStringLiteral("Project gazda"), 1},
                              {QStringLiteral("Felhasználó:"), 2},
                              {QStringLiteral("Csoport:"), 3}});
    for (auto [c, s] : {std::pair{cmbSzin, dsSzinek}, std::pair{cmbFelhasznalo, dsFelhasznalok},
                        std::pair{cmbCsoport, dsCsoportok}}) {
        c->SetListSource(s);
        c->SetKeyFieldNames(QStringLiteral("kod"));
        c->SetListFieldNames(QStringLiteral("nev"));
    }
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsMilestoneok, {{"colNev", "nev", "Megnevezés"}});
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });

    qCsoportok->Open();
    qFelhasznalok->Open();
    qMilestoneok->Open();
}

Tprj_milestoneokForm::~Tprj_milestoneokForm() = default;

void Tprj_milestoneokForm::UjSorClick()
{
    qMilestoneok->Append();
    qMilestoneok->FieldByName(QStringLiteral("felelostipus"))->SetAsInteger(0);
    qMilestoneok->FieldByName(QStringLiteral("szin"))->SetAsInteger(-1);
    if (MTetel::MezoErtekBevitel(dsMilestoneok, QStringLiteral("nev")) &&
        !qMilestoneok->FieldByName(QStringLiteral("nev"))->AsString().trimmed().isEmpty())
        qMilestoneok->Post();
    else
        qMilestoneok->Cancel();
}

void Tprj_milestoneokForm::TorlesClick()
{
    if (qMilestoneok->IsEmpty())
        return;
    if (ProjektMuveletek::SablonHasznalatban(qMilestoneok->FieldByName(QStringLiteral("kod"))->AsInteger())) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Használatban van, nem törölhető!"));
        return;
    }
    PartnerRacs::SorTorles(qMilestoneok);
}

void Tprj_milestoneokForm::DoClose(TCloseAction& Action)
{
    if (qMilestoneok->State() == dsEdit || qMilestoneok->State() == dsInsert)
        qMilestoneok->Post();
    TTervixDevExForm::DoClose(Action);
}
