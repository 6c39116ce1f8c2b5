/*
 * Books a quick stock count of one article: what is in stock goes out on one voucher and what was
 * counted comes in on another. GyorsLeltar opens the form, Betoltes fills it, and LeltarClick
 * reads the stock, lets the user give the packages and passes both to Leltarozas. There the stock
 * is read again under a row lock and must equal the first reading, which ties the count to the
 * stock it was made for. Both generators save through the same transaction, and their follow-up
 * work starts after the commit.
 */
#include "stock/items/packages/tolvenk_festek_leltar.h"

#include "framework/tervixrovid.h"
#include "stock/documents/cikkcsomagbizrendalabontas.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/items/valuation/tekercsallapotok.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "ui/guidatamodule.h"

#include <QGroupBox>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::R4;
void Naploz(const QString& s) { TervixNaplo::Naploz(s); }

// Logs the sign and the purchase flag of a movement, then hands the sign to
// Mozgas_Irany_Ellenorzes together with the wanted one: -1 for the removal, 1 for the intake. The
// log entry comes first, so the values are on record even if the check raises.
void Mozgas_Naplozasa(int aMozgas, int aElvart)
{
    bool beszerzes = false;
    int irany = 0;
    TervixBizonylatGenerator::Mozgas_Irany_Es_Beszerzes(aMozgas, beszerzes, irany);
    Naploz(L("Mozgás kód: ") + QString::number(aMozgas) + L("\r\nBeszerzés: ") + kxsystools::BoolToYesNo(beszerzes)
           + L("\r\nIrány: ") + QString::number(irany));
    TervixBizonylatGenerator::Mozgas_Irany_Ellenorzes(irany, aElvart);
}

}  // namespace

namespace Tolvenk_Festek_Leltar {

bool GyorsLeltar(int aCikk_Kod)
{
    std::unique_ptr<Tfrm_Tolvenk_Festek_Leltar, TFormDeleter> f(CreateForm<Tfrm_Tolvenk_Festek_Leltar>(nullptr));
    f->Betoltes(aCikk_Kod);
    f->ShowModal();
    // The result comes from FValtozott and not from the modal result, because an OK close can also
    // mean that nothing was booked: no stock and no counted packages.
    return f->FValtozott;
}

}  // namespace Tolvenk_Festek_Leltar

Tfrm_Tolvenk_Festek_Leltar::Tfrm_Tolvenk_Festek_Leltar(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qCikk = CreateTervixQuery(this, L("select * from cikk where kod = :kod"));
    // The two lists follow the signs that Leltarozas later asks for. Removals lower the stock and
    // are not purchases, with a null beszerzes taken as False; intakes raise the stock and are
    // purchases.
    qKivezetes = CreateTervixQuery(
        this, L("select kod, nev from mozgas where keszletmod = -1 and coalesce(beszerzes, False) = False order by nev"));
    qBevetelezes =
        CreateTervixQuery(this, L("select kod, nev from mozgas where keszletmod = 1 and beszerzes = True order by nev"));
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsCikk = forras("dsCikk", qCikk);
    dsKivezetes = forras("dsKivezetes", qKivezetes);
    dsBevetelezes = forras("dsBevetelezes", qBevetelezes);

    setupUi(this);
    b_megsem->SetModalResult(mrCancel);
    for (auto [c, d] : {std::pair{lcb_kivezetes, dsKivezetes}, std::pair{lcb_bevetelezes, dsBevetelezes}}) {
        c->SetListSource(d);
        c->SetKeyFieldNames(L("kod"));
        c->SetListFieldNames(L("nev"));
    }
    connect(b_leltar, &QPushButton::clicked, this, [this] { LeltarClick(); });
    connect(b_mentes, &QPushButton::clicked, this, [this] { BeallitasokMenteseClick(); });
}

Tfrm_Tolvenk_Festek_Leltar::~Tfrm_Tolvenk_Festek_Leltar() = default;

void Tfrm_Tolvenk_Festek_Leltar::Betoltes(int aCikk_Kod)
{
    Naploz(L("Ablak beállítás kezdete."));
    FCikk_Kod = aCikk_Kod;
    qCikk->Close();
    qCikk->ParamByName(L("kod"))->SetAsInteger(aCikk_Kod);
    kxdstools::OpenAndCheckNotEmpty(qCikk, L("cikk"));
    qKivezetes->Open();
    qBevetelezes->Open();
    // An option not stored yet reads as 0, which LeltarClick refuses, so a movement has to be
    // chosen before the first count.
    lcb_kivezetes->SetEditValue(GlobalOpcioTabla()->ReadInt(L(KivezetesOpcio), 0));
    lcb_bevetelezes->SetEditValue(GlobalOpcioTabla()->ReadInt(L(BevetelezesOpcio), 0));
    gb_mozgasok->setEnabled(GuiDatamodule::JogEllenorzes(2));
    Naploz(L("Ablak beállítás vége."));
}

// Reopens qCikk with the parameter that Betoltes has set, so Betoltes must have run first. dsCikk
// stands on the fresh row afterwards.
double Tfrm_Tolvenk_Festek_Leltar::Raktar_Ujraolvasasa()
{
    qCikk->Close();
    kxdstools::OpenAndCheckNotEmpty(qCikk, L("cikk"));
    return R4(qCikk->FieldByName(L("raktar"))->AsFloat());
}

// A false result leaves the form open for another try. It covers a movement not chosen (an empty
// combo converts to 0), a cancelled package dialog and any standard exception, which is shown and
// not passed on.
bool Tfrm_Tolvenk_Festek_Leltar::LeltarClick()
{
    Naploz(L("Festék leltár kezdete. Cikk kód: ") + QString::number(FCikk_Kod));
    if (lcb_kivezetes->EditValue().toInt() <= 0 || lcb_bevetelezes->EditValue().toInt() <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("A mozgások nincsenek megadva!"));
        return false;
    }
    try {
        // Read before the dialog, because Leltarozas compares this value with the locked row. If
        // it was 12.5 here and 2 has been taken out since, 10.5 <> 12.5 stops the count.
        const double raktar = Raktar_Ujraolvasasa();
        Naploz(L("Raktár: ") + FloatToStr(raktar));
        TTervixClientDataSet csomagok;
        if (!CikkCsomagBizRendAlabontas::Leltar_Csomag_Alabontas(FCikk_Kod, &csomagok, raktar)) {
            Naploz(L("Nem választott!"));
            return false;
        }
        Leltarozas(raktar, &csomagok);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        return false;
    }
    SetModalResult(mrOk);
    return true;
}

void Tfrm_Tolvenk_Festek_Leltar::Leltarozas(double aRaktar, TDataSet* aCsomagok)
{
    const int kivezetes = lcb_kivezetes->EditValue().toInt();
    const int bevetelezes = lcb_bevetelezes->EditValue().toInt();
    TTervixBizonylatGenerator kivezeto, bevetelezo;
    bool kivezetve = false, bevetelezve = false;
    // The transaction object lives inside this block, so it is already gone when the handler below
    // reads the article again.
    try {
        TPgConnection* c = GlobalPgConnection;
        // Both vouchers or neither: a failed intake must not leave the
        // stock taken out. Movements, then the article, locked in the
        // order the generator locks them.
        TPgTransaction t(c, TPgTransactionMode::New);
        Naploz(L("A cikk raktár ellenőrzése."));
        // With the rows locked by ascending kod, two counts that use the same movements wait for
        // each other instead of deadlocking.
        c->ExecSQL(L("select kod from mozgas where kod in ($1, $2) order by kod for update"), {kivezetes, bevetelezes});
        const double most =
            R4(c->QueryValue(L("select raktar from cikk where kod = $1 for update"), {FCikk_Kod}).toDouble());
        // Both sides went through R4, so the exact comparison works on values brought to the same
        // form.
        if (most != R4(aRaktar))
            throw Exception(Format(L("A mennyiség megváltozott időközben: %s <> %s!"),
                                   {FloatToStr(aRaktar), FloatToStr(most)}));
        // Without stock there is nothing to take out, and the run goes straight to the intake.
        if (most > 0) {
            Naploz(L("Kivezetés kezdete."));
            Mozgas_Naplozasa(kivezetes, -1);
            Naploz(L("Csomagok megnyitása."));
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                nullptr, L("select * from cikk_csomag where cikk_Kod = :c and mennyiseg > 0 and allapot in (")
                             + TekercsAllapotok::HasznalhatoTekercsAllapotok() + L(") order by kod")));
            q->ParamByName(L("c"))->SetAsInteger(FCikk_Kod);
            q->Open();
            // Stock with no usable package behind it cannot be put on the voucher; raising here
            // abandons the whole count before the intake.
            if (q->Eof())
                throw Exception(L("Nem találtam kivezethető csomagokat a cikken!"));
            QStringList kodok;
            QVector<double> mennyisegek;
            // The two lists run in parallel: mennyisegek[i] is the quantity of package kodok[i].
            for (; !q->Eof(); q->Next()) {
                kodok << q->FieldByName(L("kod"))->AsString();
                mennyisegek << R4(q->FieldByName(L("mennyiseg"))->AsFloat());
            }
            kivezeto.Uj_Bizonylat_Keszitese(kivezetes);
            // The removal carries the start of today and the intake the current time, so the
            // removal comes first when sorted by date.
            kivezeto.Datum_Mezo()->SetAsDateTime(QDateToDateTime(QDate::currentDate()));
            kivezeto.Partner_Kod_Mezo()->SetAsInteger(0);
            kivezeto.Taska_Kod_Mezo()->SetAsInteger(0);
            kivezeto.Csomagok_Hozzaadasa_Egyben_Nem_Pozitivnal(FCikk_Kod, most, 0, kodok, mennyisegek);
            kivezeto.Bizonylat_Mentese(t);
            kivezetve = true;
            Naploz(L("Kivezetés kész, cikk újranyitása."));
        }
        // An inactive or empty dataset is accepted as a count of nothing: no intake voucher is
        // made and just the removal, if any, is committed.
        const int db = aCsomagok->Active() ? aCsomagok->RecordCount() : 0;
        Naploz(L("Bevezetés. Csomagok száma: ") + QString::number(db));
        if (db > 0) {
            Mozgas_Naplozasa(bevetelezes, 1);
            TTervixCCSIRekord ccsi;
            // The price is looked up once and used for each package of the intake, so the whole
            // voucher has a single unit price.
            TervixCikkData::CCSI_Rekord_Kitoltese(FCikk_Kod, true, true, ccsi);
            Naploz(L("Utolsó beszerzési ár: ") + FloatToStr(ccsi.Utolso_Beszerzesi_Ar));
            bevetelezo.Uj_Bizonylat_Keszitese(bevetelezes);
            bevetelezo.Datum_Mezo()->SetAsDateTime(Now());
            bevetelezo.Partner_Kod_Mezo()->SetAsInteger(0);
            bevetelezo.Taska_Kod_Mezo()->SetAsInteger(0);
            for (aCsomagok->First(); !aCsomagok->Eof(); aCsomagok->Next()) {
                QString kod;
                bevetelezo.Csomag_Hozzaadasa(FCikk_Kod, aCsomagok->FieldByName(L("mennyiseg"))->AsFloat(),
                                             ccsi.Utolso_Beszerzesi_Ar,
                                             aCsomagok->FieldByName(L("bontott"))->AsBoolean(),
                                             aCsomagok->FieldByName(L("mrRaktar_Kod"))->AsString(),
                                             aCsomagok->FieldByName(L("helykod"))->AsString(),
                                             aCsomagok->FieldByName(L("csk_kod"))->AsString(), QString(), kod);
            }
            bevetelezo.Bizonylat_Mentese(t);
            bevetelezve = true;
        }
        t.Commit();
    } catch (const std::exception& e) {
        // A failure of this re-read is swallowed, so that the error reported is the one that
        // stopped the booking.
        try {
            Raktar_Ujraolvasasa();
        } catch (const std::exception&) {
        }
        throw Exception(L("A műveletek közben hiba történt! A hibaüzenet: ") + ExceptionMessage(e));
    }
    // Set before the follow-up work, so GyorsLeltar reports the change even if that work raises
    // and LeltarClick shows an error.
    FValtozott = kivezetve || bevetelezve;
    // The after-save work of committed vouchers; it never undoes them.
    if (kivezetve)
        kivezeto.Bizonylat_Elkeszulte_Utani_Muveletek(true);
    if (bevetelezve) {
        bevetelezo.Bizonylat_Elkeszulte_Utani_Muveletek(false);
        Naploz(L("Bevételezés sikerült!"));
    }
    // The vouchers are committed by now, so a failed re-read must not make the count look failed.
    try {
        Raktar_Ujraolvasasa();
    } catch (const std::exception&) {
    }
    Naploz(L("A leltározás megtörtént!"));
}

// Stores the current choices under the two option names that Betoltes reads, so they are
// preselected the next time the form opens. An empty choice is stored as 0.
void Tfrm_Tolvenk_Festek_Leltar::BeallitasokMenteseClick()
{
    Naploz(L("Mozgások mentése."));
    GlobalOpcioTabla()->WriteInt(L(KivezetesOpcio), lcb_kivezetes->EditValue().toInt());
    GlobalOpcioTabla()->WriteInt(L(BevetelezesOpcio), lcb_bevetelezes->EditValue().toInt());
    Naploz(L(" - kész"));
    frmTervixMsgDialog::TervixShowMessage(L("Elmentve!"));
}
