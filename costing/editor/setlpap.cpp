#include "costing/editor/setlpap.h"

#include "costing/editor/rpaptorzs.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include "ui_setlpap.h"

#include <QCheckBox>

TSetLPapForm::TSetLPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner), FUi(std::make_unique<Ui::TSetLPapForm>())
{
    TAnyagValasztoLeiras l;
    l.Tabla = QStringLiteral("srpapir");
    l.CsoportMezo = QStringLiteral("PCSOPORT");
    l.Rendezes = QStringLiteral("nev");
    l.Vedelmek = {QStringLiteral("P")};
    const QList<int> p{0};
    l.Masolasok = {{QStringLiteral("PapirNev"), QStringLiteral("Nev"), p, {}, {}},
                   {QStringLiteral("PapirSuly"), QStringLiteral("Suly"), p, {}, {}},
                   {QStringLiteral("PapirAr"), QStringLiteral("KgAR"), p, {}, {}},
                   {QStringLiteral("minimumanyag"), QStringLiteral("minimumanyag"), p, {}, {}},
                   {QStringLiteral("Papirx"), QStringLiteral("X"), p, {}, {}}};
    // the part row takes the paper's modifiers when it has both columns
    l.MasolasUtan = [this](TAnyagValaszto& v) {
        TDataSet* resz = dsResz->DataSet();
        TField* ny = resz ? resz->FindField(QStringLiteral("nyomasmod")) : nullptr;
        TField* hoz = resz ? resz->FindField(QStringLiteral("hozmod")) : nullptr;
        if (v.Vedett(0) || !ny || !hoz)
            return;
        if (resz->State() == dsBrowse)
            resz->Edit();
        ny->SetAsFloat(v.ListaErtek(QStringLiteral("nyomasmod")).toDouble());
        hoz->SetAsFloat(v.ListaErtek(QStringLiteral("hozmod")).toDouble());
    };
    dsResz = new TDataSource(this);
    dsResz->setObjectName(QStringLiteral("dsResz"));
    ValasztoBeallitas(std::move(l));
    Init();
}

TSetLPapForm::~TSetLPapForm() = default;

void TSetLPapForm::Init()
{
    Ui::TSetLPapForm& ui = *FUi;
    ui.setupUi(this);
    chkCsoport = ui.chkCsoport;
    chkSuly = ui.chkSuly;
    cbCsoport = ui.cbCsoport;
    cbSuly = ui.cbSuly;
    btnValaszt = ui.btnValaszt;
    btnKeszlet = ui.btnKeszlet;
    btnTorzs = ui.btnTorzs;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    RacsBeallitas(ui.cxGrid1, {{QStringLiteral("nev"), QStringLiteral("Megnevezés")}, {QStringLiteral("suly"), QStringLiteral("g/m2")}});
    ui.edNyomasmod->DataBinding()->SetDataSource(dsResz);
    ui.edNyomasmod->DataBinding()->SetDataField(QStringLiteral("nyomasmod"));
    ui.edHozmod->DataBinding()->SetDataSource(dsResz);
    ui.edHozmod->DataBinding()->SetDataField(QStringLiteral("hozmod"));

    connect(btnValaszt, &QPushButton::clicked, this, [this] { Valaszto()->Valaszt(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsMegnyitas(RPapTorzs::RPapTorzsMutatas); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] {
        KeszletAtvetel(QStringLiteral("PapirNev"), QStringLiteral("PapirX"), QStringLiteral("Papirsuly"), QStringLiteral("Papirar"),
                       QString());
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    SzuroBeallitas(chkCsoport, cbCsoport, QStringLiteral("select kod, nev from pcsoport order by nev"), chkSuly, cbSuly,
                   QStringLiteral("select distinct suly from srpapir order by suly"), QStringLiteral("suly"));
}

bool TSetLPapForm::SetLepPapir(TDataSet* Lap, TDataSet* Tag, int Mod)
{
    FMod = Mod;
    dsResz->SetDataSet(Tag);
    return Valasztas(Lap) == mrOk;
}

void TSetLPapForm::Megjelenites()
{
    Valaszto()->SetModositas(FMod == 1 ? pmSemmi : pmMind);
    SzuresClick();
}

void TSetLPapForm::Bezaras()
{
    FMod = 1;
    dsResz->SetDataSet(nullptr);
}
