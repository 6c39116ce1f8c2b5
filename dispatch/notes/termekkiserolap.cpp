/*
 * Lets the user edit a sheet's fields directly in the caller's data set, and accepts them only
 * when the required ones are filled. TermekKiseroLapSzerkesztes runs the dialog: Init binds the
 * data set, OK posts and checks it through Kitoltott, and leaving without OK cancels the open
 * edit. The choices of cbCsomagolas come from one option text, which a second small dialog edits.
 */
#include "dispatch/notes/termekkiserolap.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixopciotabla.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

#include <QPlainTextEdit>

#include <memory>

#include "platform/core/utf8.h"

Tfrm_TermekKiseroLap::Tfrm_TermekKiseroLap(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsAdat = new TDataSource(this);
    dsAdat->setObjectName(QStringLiteral("dsAdat"));
    setupUi(this);
    // Only order-number installations print the order number.
    const bool rendszam = TermekKiseroLap::Rendszamos();
    lblRendszam->setVisible(rendszam);
    edRendszam->setVisible(rendszam);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { btnTorzsClick(); });
    TeruletekBetoltese();
}

Tfrm_TermekKiseroLap::~Tfrm_TermekKiseroLap() = default;

void Tfrm_TermekKiseroLap::Init(TDataSet* Adat)
{
    dsAdat->SetDataSet(Adat);
    // A data set already in insert or edit state is left so, and a new record begun by the caller
    // is not disturbed.
    if (Adat->State() == dsBrowse)
        Adat->Edit();
}

void Tfrm_TermekKiseroLap::TeruletekBetoltese()
{
    QStringList ertekek;
    // One choice per line; blank lines and surrounding spaces are dropped.
    for (const QString& s : GlobalOpcioTabla()->ReadText(TermekKiseroLap::TeruletekOpcio(), QString()).split(u'\n'))
        if (!s.trimmed().isEmpty())
            ertekek << s.trimmed();
    cbCsomagolas->SetItems(ertekek);
}

void Tfrm_TermekKiseroLap::btnOKClick()
{
    TDataSet* d = dsAdat->DataSet();
    // Posting comes before the check; when a field turns out empty, the record is put back into
    // edit so typing can go on.
    if (d->State() == dsEdit || d->State() == dsInsert)
        d->Post();
    // isVisibleTo tells whether the field was hidden within this form, whatever the window's own
    // state. A hidden order number is thus not required.
    if (!TermekKiseroLap::Kitoltott(d, edRendszam->isVisibleTo(this))) {
        frmTervixMsgDialog::TervixErrorMessage(L("A mezők egyike kitöltetlen!"));
        d->Edit();
        return;
    }
    SetModalResult(mrOk);
}

void Tfrm_TermekKiseroLap::btnTorzsClick()
{
    const std::unique_ptr<TTermekKiseroLapTorzsForm> f(CreateForm<TTermekKiseroLapTorzsForm>(this));
    f->memErtekek->setPlainText(GlobalOpcioTabla()->ReadText(TermekKiseroLap::TeruletekOpcio(), QString()));
    if (f->ShowModal() != mrOk)
        return;
    GlobalOpcioTabla()->WriteText(TermekKiseroLap::TeruletekOpcio(), f->memErtekek->toPlainText().trimmed());
    // Reloaded at once, so the open dialog offers the new choices.
    TeruletekBetoltese();
}

TTermekKiseroLapTorzsForm::TTermekKiseroLapTorzsForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TTermekKiseroLapTorzsForm::~TTermekKiseroLapTorzsForm() = default;

namespace TermekKiseroLap {

bool Rendszamos() { return TNyomdaProfil::Aktualis().KiseroLapRendszam(); }

QString TeruletekOpcio() { return QStringLiteral("TERMEKKISEROLAP_TERULETEK"); }

// A field of spaces alone counts as empty, and the first empty one ends the check. The data set
// needs every column named here, the order number only when Rendszam is true.
bool Kitoltott(TDataSet* Adat, bool Rendszam)
{
    QStringList mezok = {QStringLiteral("company"), QStringLiteral("taskaszam"), QStringLiteral("cim"),
                         QStringLiteral("csomagolas")};
    if (Rendszam)
        mezok << QStringLiteral("rendszam");
    for (const QString& m : mezok)
        if (Adat->FieldByName(m)->AsString().trimmed().isEmpty())
            return false;
    return true;
}

bool TermekKiseroLapSzerkesztes(TDataSet* Adat)
{
    const std::unique_ptr<Tfrm_TermekKiseroLap> f(CreateForm<Tfrm_TermekKiseroLap>(nullptr));
    f->Init(Adat);
    if (f->ShowModal() == mrOk)
        return true;
    Adat->Cancel();
    return false;
}

}  // namespace TermekKiseroLap
