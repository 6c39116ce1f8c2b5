/*
 * Describes the bletpapir table to the shared master form: query, key, sequence, delete question
 * and grid columns go to the base through the constructor, and Init then builds the window and
 * hands its grid and buttons over.
 */
#include "costing/editor/blpaptorzs.h"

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
    : TAnyagTorzsAlap(BlPapCsalad(), AOwner)
{
    Init();
}

TBlPapTorzsForm::~TBlPapTorzsForm() = default;

void TBlPapTorzsForm::Init()
{
    // Has to precede Kapcsolas, because it creates the controls passed there.
    setupUi(this);
    Kapcsolas(cxGrid1, btnUj, btnTorles, nullptr, btnBezaras);
}
