/*
 * Looks up Hungarian banks in a fixed table by code or by the first three digits of a forint
 * account number, and runs the window where the active company's accounts are kept. The window's
 * grid shows the rows of one query. The posting folder is edited in a separate box that is filled
 * on scrolling and copied back before a post. New rows, edits and the save on closing all pass
 * through the same BeforePost check.
 */
#include "invoicing/accounting/sajatbank.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "invoicing/data/szdata.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "ui/kxquickreptools.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

}  // namespace

namespace SajatBank {

// A linear search of the table; Info is written on a match and left as it was otherwise.
bool SajatBankInfo(TSajatBankKod Kod, TSajatBankInfo& Info)
{
    struct TSor {
        TSajatBankKod Kod;
        const char* Nev;
        bool Feladas;
        const char* Elotet;
        TSajatBankKod Helyettesito;
    };
    // The last column names the bank whose interface is used: most rows name themselves, while
    // Gránit Bank points to OTP Bank and the Rajka row to Unicredit Bank.
    static const TSor tabla[] = {
        {tsbk_BudapestBank, "Budapest Bank", true, "101", tsbk_BudapestBank},
        {tsbk_OTPBank, "OTP Bank", true, "117", tsbk_OTPBank},
        {tsbk_UnicreditBank, "Unicredit Bank", true, "109", tsbk_UnicreditBank},
        {tsbk_CitiBank, "CitiBank", true, "108", tsbk_CitiBank},
        {tsbk_GranitBank, "Gránit Bank", true, "121", tsbk_OTPBank},
        {tsbk_RajkaesVidekeTakarekSzov, "Rajka és Vidéke Tak.Szöv.", true, "595", tsbk_UnicreditBank},
        {tsbk_Raiffeisen, "Raiffeisen Bank", false, "120", tsbk_Raiffeisen},
        {tsbk_MKBBank, "MKB Bank", false, "103", tsbk_MKBBank},
    };
    for (const TSor& s : tabla)
        if (s.Kod == Kod) {
            Info.Bankkod = s.Kod;
            Info.Banknev = QString::fromUtf8(s.Nev);
            Info.VanFeladas = s.Feladas;
            Info.Elotetek = {QString::fromLatin1(s.Elotet)};
            Info.HelyettesitoBankKod = s.Helyettesito;
            return true;
        }
    return false;
}

// The currency must be exactly "HUF"; any other text, an empty one included, finds no bank.
bool SajatBankKeresesElotetSzerint(const QString& Elotet, const QString& Dev, TSajatBankInfo& Info)
{
    if (Dev != QLatin1String("HUF"))
        return false;
    // Walks the enum by number. tsbk_Semmi has no table row and is passed over. tsbk_MKBBank is
    // the upper bound, so a bank added behind it in the enum stays unfound until the bound moves.
    for (int k = tsbk_Semmi; k <= tsbk_MKBBank; ++k) {
        TSajatBankInfo i;
        if (SajatBankInfo(TSajatBankKod(k), i) && i.Elotetek.contains(Elotet)) {
            Info = i;
            return true;
        }
    }
    return false;
}

void SajatBankokMegnyitas()
{
    std::unique_ptr<TSajatBankForm, TFormDeleter> f(CreateForm<TSajatBankForm>(nullptr));
    f->Megnyitas();
    f->ShowModal();
}

}  // namespace SajatBank

TSajatBankForm::TSajatBankForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qBankok = CreateTervixQuery(this, QStringLiteral("select * from bank where cegkod=:aktivceg order by kod"));
    qBankok->setObjectName(QStringLiteral("qBankok"));
    qBankok->SetReadOnly(false);
    qBankok->SetKeyFields(QStringLiteral("kod"));
    qBankok->AddAllFields();
    // A calculated field, not a column of the table: OnCalcFields works it out for the row from
    // the account number and currency.
    qBankok->AddCalcField(QStringLiteral("ebanknev"), &TWideStringField::Create, 30);
    // A HUF account beginning with 117 shows "OTP Bank"; the same number in EUR, or a prefix
    // missing from the table, shows "Nincs interface".
    qBankok->OnCalcFields = [this](TDataSet*) {
        TSajatBankInfo i;
        const QString szam = qBankok->FieldByName(QStringLiteral("nev"))->AsString();
        qBankok->FieldByName(QStringLiteral("ebanknev"))
            ->SetAsString(SajatBank::SajatBankKeresesElotetSzerint(szam.left(3), qBankok->FieldByName(QStringLiteral("dev"))->AsString(), i)
                              ? i.Banknev
                              : QStringLiteral("Nincs interface"));
    };
    dsBankok = new TDataSource(this);
    dsBankok->setObjectName(QStringLiteral("dsBankok"));
    dsBankok->SetDataSet(qBankok);
    setupUi(this);
    // The field nev holds the account number and banknev the name, as the captions show.
    tvBankok = CreateGridView(gBankok, QStringLiteral("tvBankok"), dsBankok,
                              {{"nev", Ford("Bankszámlaszám")}, {"banknev", Ford("Megnevezés")}, {"dev", Ford("Dev")}},
                              {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    // edFeladas is filled by code: this listener shows the current row's folder, or nothing for an
    // empty list, and BeforePost writes the text back.
    qBankok->AfterScroll.AddListener([this](TDataSet*) {
        edFeladas->SetText(qBankok->Active() && !qBankok->IsEmpty()
                               ? qBankok->FieldByName(QStringLiteral("feladas"))->AsString()
                               : QString());
    });
    // Zero from the check means a valid number. For a bad one the user may still go on; on no,
    // Abort raises EAbort, which stops the post and leaves the row in edit with the focus on the
    // number.
    qBankok->BeforePost.AddListener([this](TDataSet*) {
        qBankok->FieldByName(QStringLiteral("feladas"))->SetAsString(edFeladas->Text());
        if (TervixUtils::BankszamlaszamEllenorzes(qBankok->FieldByName(QStringLiteral("nev"))->AsString()) != 0 &&
            !frmTervixMsgDialog::TervixQuestion(Ford("Érvénytelen bankszámlaszám! Folytatja?"))) {
            edNev->setFocus();
            Abort();
        }
    });
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    // k starts with the present folder, and the box changes when the selection is accepted.
    connect(btnFeladas, &QPushButton::clicked, this, [this] {
        QString k = edFeladas->Text();
        if (SelectDirectory(Ford("Feladás könyvtár"), QString(), k, this))
            edFeladas->SetText(k);
    });
    btnBezaras->SetModalResult(mrCancel);
    // A row still being edited is posted on closing, so the checks of BeforePost run here as well.
    OnClose = [this](QObject*, TCloseAction&) {
        if (qBankok->State() == dsEdit || qBankok->State() == dsInsert)
            qBankok->Post();
    };
}

TSajatBankForm::~TSajatBankForm() = default;

void TSajatBankForm::Megnyitas()
{
    TervixQuery::ReopenByParam(qBankok, QStringLiteral("aktivceg"), SzData::AktivCeg(), true);
}

void TSajatBankForm::btnUjClick()
{
    // The row is appended before the number is asked for, so a cancelled or blank answer has to
    // cancel it. cegkod must be set, or the window's query would not find the row again.
    qBankok->Append();
    qBankok->FieldByName(QStringLiteral("cegkod"))->SetAsInteger(SzData::AktivCeg());
    QString szam;
    if (!kxquickreptools::InputQuery(Ford("Új bankszámla"), Ford("Bankszámlaszám:"), szam) || szam.trimmed().isEmpty()) {
        qBankok->Cancel();
        return;
    }
    qBankok->FieldByName(QStringLiteral("nev"))->SetAsString(szam.trimmed());
    // EAbort comes from a refused bad number and drops the new row quietly; other errors go on to
    // the caller.
    try {
        qBankok->Post();
    } catch (const EAbort&) {
        qBankok->Cancel();
    }
}

void TSajatBankForm::btnTorlesClick()
{
    if (!qBankok->Active() || qBankok->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(Ford("Valóban törli a kijelölt sort?")))
        return;
    // An error is logged and not passed on, so the window stays usable.
    try {
        qBankok->Delete();
    } catch (const Exception& e) {
        // A failed delete leaves the row.
        TervixNaplo::NaplozHiba(e.Message());
    }
}
