/*
 * Edits the return of one delivery note: flag, date, remark, returned pallets and freight text.
 * KaruSzallitoVisszaerkeztetes creates the form, Init loads the row by its key and takes a
 * snapshot, and the modal loop runs until a button handler sets the modal result. OK checks the
 * date, writes through SaveData and closes; Cancel compares the controls with the snapshot in
 * _record before it drops the changes. Init must run before the form is shown: without it
 * _SelectedKey stays 0 and OK closes as a cancel.
 */
#include "dispatch/notes/karuszallvisszaerkeztetes.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "ui/tervixdatasethistorylog.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSpinBox>

#include <memory>
#include "platform/core/utf8.h"

TfrmKaruSzallVisszaerkeztetes::TfrmKaruSzallVisszaerkeztetes(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
}

TfrmKaruSzallVisszaerkeztetes::~TfrmKaruSzallVisszaerkeztetes() = default;

void TfrmKaruSzallVisszaerkeztetes::Init(int aSzallFej)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, vissza, vissza_datum, megjegyzes, raklap, visszaraklap, raklap2, fuvar"
                                " from karuszallfej where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aSzallFej);
    q->Open();
    // An unknown key raises before _SelectedKey is set, and the exception leaves
    // KaruSzallitoVisszaerkeztetes before ShowModal, so no empty dialog appears.
    if (q->Eof())
        throw Exception(L("A keresett bejegyzés nem található!"));
    _SelectedKey = aSzallFej;
    const auto f = [&q](const char* n) { return q->FieldByName(QString::fromLatin1(n)); };
    cbVissza->setChecked(f("vissza")->AsInteger() != 0);
    deDatum->setDateTime(f("vissza_datum")->IsNull() ? QDateTime() : DateTimeToQDateTime(f("vissza_datum")->AsDateTime()));
    edMegjegyzes->setText(f("megjegyzes")->AsString());
    seRaklap->setValue(f("raklap")->AsInteger());
    seVisszaRaklap->setValue(f("visszaraklap")->AsInteger());
    seRaklap2->setValue(f("raklap2")->AsInteger());
    edFuvar->setText(f("fuvar")->AsString());
    _record = Ertekek();
    // The snapshot is read back from the controls, but a null vissza_datum is kept as an invalid
    // QDateTime, whatever the date control shows for it.
    _record.Datum = f("vissza_datum")->IsNull() ? QDateTime() : deDatum->dateTime();
    // Opening the dialog is the return: the flag and the moment are set.
    cbVissza->setChecked(true);
    // Flag and date are set after the snapshot, so Valtozott compares the new moment with the
    // stored date and Cancel asks its question even if the user typed nothing.
    deDatum->setDateTime(QDateTime::currentDateTime());
}

TfrmKaruSzallVisszaerkeztetes::TErtekek TfrmKaruSzallVisszaerkeztetes::Ertekek() const
{
    TErtekek e;
    e.Vissza = cbVissza->isChecked();
    e.Datum = deDatum->dateTime();
    e.Megjegyzes = edMegjegyzes->text();
    e.VisszaRaklap = seVisszaRaklap->value();
    e.Fuvar = edFuvar->text();
    return e;
}

bool TfrmKaruSzallVisszaerkeztetes::Valtozott() const
{
    return !(Ertekek() == _record);
}

bool TfrmKaruSzallVisszaerkeztetes::SaveData()
{
    try {
        const TErtekek e = Ertekek();
        // With the flag off the date parameter is an empty QVariant, so vissza_datum becomes null
        // even while the control shows a date. Names and values pair by position; a further column
        // has to go into the statement and into both lists at the same place.
        TervixQuery::ExecSQLParams(
            QStringLiteral("update karuszallfej set vissza = :vissza, vissza_datum = :datum, megjegyzes = :megjegyzes,"
                           " visszaraklap = :visszaraklap, fuvar = :fuvar where kod = :kod"),
            {QStringLiteral("vissza"), QStringLiteral("datum"), QStringLiteral("megjegyzes"),
             QStringLiteral("visszaraklap"), QStringLiteral("fuvar"), QStringLiteral("kod")},
            {e.Vissza ? 1 : 0, e.Vissza ? QVariant(e.Datum) : QVariant(), e.Megjegyzes, e.VisszaRaklap, e.Fuvar,
             _SelectedKey});
        TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karuszallfej"), QStringLiteral("kod"), _SelectedKey,
                                                  TervixCommonTools::AktUserKod, false, 0);
        return true;
    } catch (const Exception& E) {
        // Logged here and passed on: the exception leaves btnOkClick before mrOk is set, so the
        // dialog is not closed and the edits stay in the controls.
        TervixNaplo::NaplozHiba(objectName() + L(".SaveData: ") + E.Message());
        throw;
    }
}

void TfrmKaruSzallVisszaerkeztetes::btnOkClick()
{
    if (_SelectedKey == 0) {
        SetModalResult(mrCancel);
        return;
    }
    // A returned note needs its date.
    if (cbVissza->isChecked() && !deDatum->dateTime().isValid()) {
        frmTervixMsgDialog::TervixShowMessage(L("Az alábbi mező(k) kitöltendőek:\n") + lblDatum->text(), -1, this);
        return;
    }
    SaveData();
    SetModalResult(mrOk);
}

void TfrmKaruSzallVisszaerkeztetes::btnMegsemClick()
{
    if (Valtozott() && !frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?"), -1, this))
        return;
    SetModalResult(mrCancel);
}

namespace KaruSzallitoLevel_Visszaerkeztetes {

bool KaruSzallitoVisszaerkeztetes(int aSzallFej, QObject* aOwner)
{
    std::unique_ptr<TfrmKaruSzallVisszaerkeztetes> f(CreateForm<TfrmKaruSzallVisszaerkeztetes>(aOwner));
    f->Init(aSzallFej);
    return f->ShowModal() == mrOk;
}

}  // namespace KaruSzallitoLevel_Visszaerkeztetes
