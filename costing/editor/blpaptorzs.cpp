#include "costing/editor/blpaptorzs.h"

#include "ui_blpaptorzs.h"

namespace {

TAnyagTorzsCsalad BlPapCsalad()
{
    TAnyagTorzsCsalad c;
    c.Sql = QStringLiteral("select *  from bletpapir order by nev");
    c.Kulcs = QStringLiteral("kod");
    c.Szekvencia = QStringLiteral("bletpapir_kod_seq");
    c.NevMezo = QStringLiteral("nev");
    c.NevUtanFokusz = QStringLiteral("edSuly");
    c.TorlesKerdes = QStringLiteral("Valóban törölni kívánja a %1 papírt?");
    c.Oszlopok = {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                  {QStringLiteral("suly"), QStringLiteral("g/m2")},
                  {QStringLiteral("vastagsag"), QStringLiteral("µm")},
                  {QStringLiteral("x"), QStringLiteral("Szél.")},
                  {QStringLiteral("ar"), QStringLiteral("Ár")}};
    return c;
}

}  // namespace

TBlPapTorzsForm::TBlPapTorzsForm(QObject* AOwner)
    : TAnyagTorzsAlap(BlPapCsalad(), AOwner), FUi(std::make_unique<Ui::TBlPapTorzsForm>())
{
    Init();
}

TBlPapTorzsForm::~TBlPapTorzsForm() = default;

void TBlPapTorzsForm::Init()
{
    Ui::TBlPapTorzsForm& ui = *FUi;
    ui.setupUi(this);
    btnUj = ui.btnUj;
    btnTorles = ui.btnTorles;
    btnBezaras = ui.btnBezaras;
    Kapcsolas(ui.cxGrid1, btnUj, btnTorles, nullptr, btnBezaras);
}
