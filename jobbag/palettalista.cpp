#include "jobbag/palettalista.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {
}  // namespace

namespace PalettaLista {

QString TipusNev(int Tipus)
{
    switch (Tipus) {
    case 6: return L("lakk");
    case 8: return L("PMS");
    case 12: return L("papír");
    default: return QString();
    }
}

void PalettaListaMegnyitas(const QString& Taskaszam)
{
    std::unique_ptr<TPalettalistaForm> f(CreateForm<TPalettalistaForm>(nullptr));
    f->eTaska->setText(Taskaszam);
    f->cbTaska->setChecked(true);
    f->btnStartClick();
    f->ShowModal();
}

}  // namespace PalettaLista

TPalettalistaForm::TPalettalistaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    PalettaSQL = CreateTervixQuery(
        this, L("select paletta.*, dolgozo.nev as dolgozonev, mgep.nev as gepnev from paletta"
                " left join dolgozo on dolgozo.kod=paletta.dolgozo left join mgep on mgep.kod=paletta.gep"
                " where (not :ftsz or paletta.taskaszam=:tsz) and (not :fazon or paletta.paletta=:azonosito)"
                " and (not :ftipus or paletta.tipus=:tipus) and (not :fido or (paletta.ido >= :tol and paletta.ido < :ig))"
                " order by paletta.ido"));
    PalettaSQL->AddAllFields();
    PalettaSQL->AddCalcField(L("tipusnev"), DefaultFieldClass(ftWideString), 10);
    PalettaSQL->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(L("tipusnev"))->SetAsString(PalettaLista::TipusNev(d->FieldByName(L("tipus"))->AsInteger()));
    };
    PalettaSource = new TDataSource(this);
    PalettaSource->SetDataSet(PalettaSQL);
    setupUi(this);
    cbTipusNev->addItem(L("papír"), 12);
    cbTipusNev->addItem(L("PMS"), 8);
    cbTipusNev->addItem(L("lakk"), 6);
    const QDate ma = QDate::currentDate();
    dTol->setDate(ma.addDays(-7));
    dIg->setDate(ma);
    const TGridColumns cxGrid1DBTableView1Oszlopok = {
        {"ido", "Időpont"},
        {"taskaszam", "Táskaszám"},
        {"tag", "Sorszám"},
        {"gep", "Gépkód"},
        {"gepnev", "Gép"},
        {"dolgozo", "Dolgozó kód"},
        {"dolgozonev", "Dolgozó"},
        {"paletta", "Paletta"},
        {"tipusnev", "Típus"},
        {"tipus", "#"},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), PalettaSource, cxGrid1DBTableView1Oszlopok,
        {.GroupByBox = true, .ReadOnly = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TPalettalistaForm::~TPalettalistaForm() = default;

void TPalettalistaForm::btnStartClick()
{
    PalettaSQL->Close();
    PalettaSQL->ParamByName(L("ftsz"))->SetAsBoolean(cbTaska->isChecked());
    PalettaSQL->ParamByName(L("tsz"))->SetAsString(eTaska->text().trimmed());
    PalettaSQL->ParamByName(L("fazon"))->SetAsBoolean(cbAzonosito->isChecked());
    PalettaSQL->ParamByName(L("azonosito"))->SetAsString(eAzonosito->text().trimmed());
    PalettaSQL->ParamByName(L("ftipus"))->SetAsBoolean(cbTipus->isChecked());
    PalettaSQL->ParamByName(L("tipus"))->SetAsInteger(cbTipusNev->currentData().toInt());
    PalettaSQL->ParamByName(L("fido"))->SetAsBoolean(cbIdoszak->isChecked());
    PalettaSQL->ParamByName(L("tol"))->SetAsDateTime(QDateTimeToDateTime(dTol->date().startOfDay()));
    PalettaSQL->ParamByName(L("ig"))->SetAsDateTime(QDateTimeToDateTime(dIg->date().addDays(1).startOfDay()));
    PalettaSQL->Open();
}
