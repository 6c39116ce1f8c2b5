/*
 * Records one pallet for a dispatch instruction through a small dialog and has its label printed.
 * EgyszeruRaklapMegnyitas first checks the instruction, then calls Betoltes before showing the
 * form, because OK works with the instruction number stored there. OK hands the chosen values to
 * Palettakeszites, and the resulting number stays in Paletta.
 */
#include "dispatch/pallets/egyszeruraklapform.h"

#include "dispatch/pallets/palettakeszites.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include "platform/core/utf8.h"
#include <cmath>
#include <memory>

namespace {

// Sql must return the key first and the text second. A Kod not among the keys makes findData
// return -1, which leaves the box unselected. Items are added to what is already there, so the
// list is meant to be filled once per form.
void Lista(QComboBox* C, const QString& Sql, int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->Open();
    for (; !q->Eof(); q->Next())
        C->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    C->setCurrentIndex(C->findData(Kod));
}

}  // namespace

TEgyszeruRaklapForm::TEgyszeruRaklapForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    // Megsem closes through its modal result, while OK has to go through the handler, which sets
    // mrOk only after the pallet is recorded.
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // The sheet count is whole: the box takes and shows no decimals.
}

TEgyszeruRaklapForm::~TEgyszeruRaklapForm()
{
    BeforeDestruction();
}

void TEgyszeruRaklapForm::Betoltes(int Diszpo)
{
    FDiszpo = Diszpo;
    std::unique_ptr<TTervixQuery> d(CreateTervixQuery(
        nullptr, QStringLiteral("select coalesce(raklapfo, 0) as raklapfo, coalesce(raklapkod, 0) as raklapkod,"
                                " coalesce(koteg, 0) as koteg from szallit where kod = :kod")));
    d->ParamByName(QStringLiteral("kod"))->SetAsInteger(Diszpo);
    d->Open();
    Lista(cbSablon,
          L("select kod, nev || case when alap then ' (alapértelmezett)' else '' end from etikettraklapfo where x_aktiv"
            " order by nev"),
          d->FieldByName(QStringLiteral("raklapfo"))->AsInteger());
    Lista(cbRaklapTipus, QStringLiteral("select kod, megnevezes from raklapok order by kod"),
          d->FieldByName(QStringLiteral("raklapkod"))->AsInteger());
    seProdukcio->setValue(d->FieldByName(QStringLiteral("koteg"))->AsInteger());
}

void TEgyszeruRaklapForm::btnOKClick()
{
    // An unselected box is passed on as 0, the same value Betoltes uses for an empty template or
    // pallet type.
    auto kod = [](const QComboBox* C) { return C->currentIndex() < 0 ? 0 : C->currentData().toInt(); };
    try {
        Paletta =
            Palettakeszites::EgyszeruRaklap(FDiszpo, kod(cbSablon), kod(cbRaklapTipus),
                                            static_cast<int>(std::round(seIvszam->value())), seProdukcio->value());
    } catch (const std::exception& e) {
        // Returning without a modal result keeps the dialog and its entries for another try;
        // Paletta is not changed.
        frmTervixMsgDialog::TervixShowMessage(ExceptionMessage(e));
        return;
    }
    // The printing is a hook that may be unset; the pallet is then recorded and the dialog closes
    // without a label.
    if (UjRaklapcimke::RaklapCimkeNyomtatasProc)
        UjRaklapcimke::RaklapCimkeNyomtatasProc(Paletta, true);
    SetModalResult(mrOk);
}

namespace EgyszeruRaklap {

bool EgyszeruRaklapMegnyitas(int Diszpo)
{
    std::unique_ptr<TTervixQuery> d(
        CreateTervixQuery(nullptr, QStringLiteral("select ki, ok from szallit where kod = :kod")));
    d->ParamByName(QStringLiteral("kod"))->SetAsInteger(Diszpo);
    d->Open();
    if (d->Eof()) {
        frmTervixMsgDialog::TervixShowMessage(L("A diszpósor nem található!"));
        return false;
    }
    // The question is asked only for incoming rows, and a refusal ends here. The closed check
    // comes after it, so confirming does not open a closed instruction.
    if (d->FieldByName(QStringLiteral("ki"))->AsString() == L("BE")
        && !frmTervixMsgDialog::TervixQuestion(
            L("VIGYÁZAT, BESZÁLLÍTÁS!\rValóban készít raklapcímkét a beszállításhoz?"), -1, nullptr, false, 48))
        return false;
    if (d->FieldByName(QStringLiteral("ok"))->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(L("Lezárt diszpósor!"));
        return false;
    }
    std::unique_ptr<TEgyszeruRaklapForm> f(CreateForm<TEgyszeruRaklapForm>(nullptr));
    f->Betoltes(Diszpo);
    return f->ShowModal() == mrOk;
}

}  // namespace EgyszeruRaklap
