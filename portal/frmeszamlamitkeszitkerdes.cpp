/*
 * Decides whether an outgoing invoice is made on paper or as an e-invoice, and with which starting
 * state. ESzamlaTipusBeallitas is the entry for an invoice head: it calls ESzamlaTipusKerdes and
 * writes the answer into the head's fields. ESzamlaTipusKerdes weighs the partner's remembered
 * type, the print shop's default and the payment mode, opens the form unless the question is
 * skipped, and may store the choice back on the partner.
 */
#include "portal/frmeszamlamitkeszitkerdes.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "portal/qw_eszamla.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>

#include <memory>
#include "platform/core/utf8.h"

Tfrm_ESzamlaMitKeszitKerdes::Tfrm_ESzamlaMitKeszitKerdes(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

Tfrm_ESzamlaMitKeszitKerdes::~Tfrm_ESzamlaMitKeszitKerdes() = default;

bool Tfrm_ESzamlaMitKeszitKerdes::ESzamla() const { return rbESzamla->isChecked(); }

namespace ESzamlaTipus {

// Paper with asking gives 1, an e-invoice without asking gives 1 + 1 + 2 = 4. ESzamlaTipusKerdes
// takes the value apart again, so the two must change together.
int MegjegyzettTipus(bool ESzamla, bool KerdesNelkul) { return 1 + (ESzamla ? 1 : 0) + (KerdesNelkul ? 2 : 0); }

void ESzamlaTipusKerdes(int Partner, int Fizmod, bool& ESzamla, int& KezdoAllapot)
{
    // The outputs get their paper values first, so the early return below leaves them valid.
    ESzamla = false;
    KezdoAllapot = qw_eszamla::AllapotAlap;
    if (!qw_eszamla::ESzamlazasBekapcsolva())
        return;
    TPgConnection* c = DefaultPgConnection();
    // Type and name come back in one string split at the tab. The outer coalesce covers a partner
    // that does not exist: it yields 0 and an empty name, so the default type applies.
    const QStringList p = c->QueryValue(QStringLiteral("select coalesce((select coalesce(eszamlatipus, 0) || chr(9) ||"
                                                       " coalesce(company, '') from partner where code = $1), '0' ||"
                                                       " chr(9))"),
                                        {Partner})
                              .toString()
                              .split(QLatin1Char('\t'));
    const int tipus = p.value(0).toInt();
    bool e = false, kihagy = false;
    if (tipus != 0) {
        e = tipus == 2 || tipus == 4;
        kihagy = tipus == 3 || tipus == 4;
    } else {
        e = TervixCommonTools::Nyomda.Partner_Alapertelmezetten_E_Szamlazzon;
    }
    const bool csakPapir = TervixCommonTools::IsNyomda5074();
    if (csakPapir)
        e = false;
    // Cash overrides the remembered choice. With type 4 both e and kihagy start true; here both
    // become false, the user is told, and the question opens on paper.
    if (Fizmod == KeszpenzFizmod) {
        kihagy = false;
        if (e) {
            e = false;
            frmTervixMsgDialog::TervixShowMessage(L("Az elkészítendő számla fizetési módja készpénzes, ezért a típust "
                                                    "átállítottuk normál számlára."));
        }
    }
    if (!kihagy) {
        const std::unique_ptr<Tfrm_ESzamlaMitKeszitKerdes> f(CreateForm<Tfrm_ESzamlaMitKeszitKerdes>(nullptr));
        f->lblMegrendelo->setText(p.value(1));
        (e ? f->rbESzamla : f->rbNormal)->setChecked(true);
        // For a paper-only shop the type cannot be switched, but the form still opens and the
        // choice can still be remembered.
        f->rgTipus->setEnabled(!csakPapir);
        f->ShowModal();
        // The result of ShowModal is not looked at: the radio button counts however the form was
        // closed.
        e = f->ESzamla();
        if (f->cbMegjegyzes->isChecked()) {
            try {
                c->ExecSQL(QStringLiteral("update partner set eszamlatipus = $1 where code = $2"),
                           {MegjegyzettTipus(e, f->cbKerdesNelkul->isChecked()), Partner});
            } catch (const Exception& x) {
                // The invoice goes on without the remembered choice.
                TervixNaplo::NaplozHiba(L("A számlatípus megjegyzése nem sikerült: ") + x.Message());
            }
        }
    }
    ESzamla = e;
    KezdoAllapot = qw_eszamla::ESzamlaKezdoAllapot(e);
}

void ESzamlaTipusBeallitas(bool NemProforma, int Fizmod, TDataSet* Fej)
{
    if (!NemProforma || !qw_eszamla::ESzamlazasBekapcsolva())
        return;
    bool e = false;
    int allapot = 0;
    ESzamlaTipusKerdes(Fej->FieldByName(QStringLiteral("partner"))->AsInteger(), Fizmod, e, allapot);
    // Fields can be written only in edit or insert state, so a head that is merely being browsed
    // is switched to edit. Posting is left to the caller.
    if (Fej->State() != dsEdit && Fej->State() != dsInsert)
        Fej->Edit();
    Fej->FieldByName(QStringLiteral("eszamla"))->SetAsBoolean(e);
    Fej->FieldByName(QStringLiteral("allapot"))->SetAsInteger(allapot);
}

}  // namespace ESzamlaTipus
