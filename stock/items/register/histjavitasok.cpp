// Corrections of a booked voucher from the movement history: date, in-day
// order, partner, cost centre, reversals, the packages of a line and its
// cutting or pallet sheet.
#include "platform/core/restoreguard.h"
#include "framework/tervixrovid.h"
#include "stock/items/register/hist.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/documents/bevet_stornozas.h"
#include "stock/documents/bizonylat_reszleges_stornozasa.h"
#include "stock/documents/frmcsomagbizonylatalabontas.h"
#include "stock/items/charges/cikkcsomagkiadasmotor.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/valuation/kezdoertekek.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtvxnotificationmsg.h"

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

using TervixRovid::CRLF;

// Gives the dotted form used in the messages, so 5 March 2024 becomes "2024.03.05"; the log items
// of the date change use the ISO form instead.
QString Pontokkal(const QDate& D) { return D.toString(QStringLiteral("yyyy.MM.dd")); }

// Answers true only when the hook is installed and itself says the voucher is posted; with no hook
// a voucher counts as not posted. The callers return on true without a message of their own.
bool Feladva(int Bizfo)
{
    return InterfacesHooks.BizonylatFeladvaTiltasProc && InterfacesHooks.BizonylatFeladvaTiltasProc(Bizfo);
}

// The wait cursor for the life of the object.
class TVarakozas {
public:
    // The current cursor is read before it is replaced, so the destructor puts back whatever was
    // set earlier, also when an exception leaves the scope.
    TVarakozas() : FRegi(TervixCommonTools::ScreenCursorLekeres()) { TervixCommonTools::ScreenCursorBeallitas(-11); }
    ~TVarakozas() { TervixCommonTools::ScreenCursorBeallitas(FRegi); }

private:
    int FRegi;
};

// A null code skips the query and gives an empty text, which lets the log of a change name the old
// partner even when the voucher had none.
QString PartnerNev(const QVariant& Kod)
{
    QVariant v;
    if (!Kod.isNull())
        TervixQuery::GetSQLValue(L("select company from partner where code = :k"), {L("k")}, {Kod}, QString(), v);
    return v.toString();
}

QString KtghelyNev(const QVariant& Kod)
{
    QVariant v;
    if (!Kod.isNull())
        TervixQuery::GetSQLValue(L("select nev from ktghely where kod = :k"), {L("k")}, {Kod}, QString(), v);
    return v.toString();
}

// After a failed correction: the error to the log, the rollback, and the
// rollback's own text to the log.
void Visszaforgatas(TPgTransaction& Tr, const Exception& E)
{
    // The original error is logged before the rollback is tried, because the rollback can itself
    // raise. That second error is caught and only logged, so the bare throw of the callers still
    // raises the first one.
    TervixNaplo::NaplozHiba(E.Message());
    QString hiba;
    try {
        Tr.Rollback();
    } catch (const Exception& r) {
        hiba = r.Message();
    }
    // Written on success too; the text after the colon is then empty.
    TervixNaplo::Naploz(L("Visszaforgatás: ") + hiba);
}

// Writes the head through its edit, logs the item and commits; on an
// error logs it, rolls back (logging the rollback's text) and raises it.
void Iras_Naploval(TTervixQuery* Fej, const std::function<void()>& Beiras, const QString& Kategoria,
                   const QString& Naplo)
{
    // The head must be open on exactly the voucher to change, with kod among its columns, since
    // the log item takes its key from there. Beiras only sets fields; Edit, Post and Commit belong
    // to this function.
    TPgTransaction tr(DefaultPgConnection());
    try {
        Fej->Edit();
        Beiras();
        Fej->Post();
        // Logged between Post and Commit, so a failure to write the log item also undoes the
        // change of the head.
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, Kategoria,
                                                        Fej->FieldByName(L("kod"))->AsString(), Naplo);
        tr.Commit();
    } catch (const Exception& e) {
        Visszaforgatas(tr, e);
        // A failure in Beiras or Post can leave the query in edit state; Cancel drops the pending
        // values before the error goes on to the caller.
        if (Fej->State() != dsBrowse)
            Fej->Cancel();
        throw;
    }
}

// The voucher is of normal type (not reversed nor a reversal); else the
// error box and false.
bool NormalBizonylat(int Bizfo)
{
    // The type is read fresh from the database, not from the history row, which may be older than
    // a reversal made elsewhere. A null type converts to 0 and so passes as normal.
    QVariant t;
    TervixQuery::GetSQLValue(L("select bfo_tipus from bizfo where kod = :kod"), {L("kod")}, {Bizfo}, QString(), t);
    if (t.toInt() != 0) {
        TervixErrorMessage(L("Az adott bizonylat típusa már stornó/zott!"));
        return false;
    }
    return true;
}

}  // namespace

// Oszlopok goes into the select as it stands and has to contain kod, the key of the editable
// query. The voucher is that of the current history row, so call it before anything moves or
// reopens the history. The caller owns the returned query, which holds one row.
std::unique_ptr<TTervixQuery> THistForm::BizfoMegnyitas(const QString& Oszlopok)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select ") + Oszlopok + L(" from bizfo where kod = :kod"), true, L("kod")));
    q->ParamByName(L("kod"))->SetAsInteger(AktBizfo());
    kxdstools::OpenAndCheckNotEmpty(q.get(), L("bizonylat (kód: ") + QString::number(AktBizfo()) + L(")"));
    return q;
}

// Counts distinct articles, not lines: three lines of the same article give 1 and an empty text,
// while two lines of different articles give 2 and the warning. The result is pasted straight into
// the confirmation question.
QString THistForm::TobbCikkBetet(int Bizfo, const QString& Tobbi)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select distinct cikk from bizal where kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Bizfo);
    q->Open();
    return q->RecordCount() > 1 ? L("\r\nA bizonylat több cikket érint.\r\n") + Tobbi : QString();
}

// Moves the voucher to another day and, with average-price stock, accumulates the affected
// articles again within the same transaction. The checks run from the cheapest to the question to
// the user, and nothing is written before the user agrees.
void THistForm::men_biz_datum_modositasClick()
{
    if (!VanSor())
        return;
    const int bizfo = AktBizfo();
    if (Feladva(bizfo))
        return;
    const bool atlagaras = TervixCommonTools::IsAtlagarasKeszlet();
    const QDate lezaras = TervixCommonTools::KeszletLezarasDatum();
    // The closing day itself is still open: with a closing date of 2024.01.31 a voucher of 01.30
    // is refused and one of 01.31 goes on. The check applies only to average-price stock.
    if (atlagaras && lezaras > DateTimeToQDate(Hist->FieldByName(L("datum"))->AsDateTime())) {
        TervixErrorMessage(L("Lezárt időszak, ") + Pontokkal(lezaras) + L("-nál korábbi bizonylat nem módosítható!"));
        return;
    }
    std::unique_ptr<TTervixQuery> fej = BizfoMegnyitas(L("kod, datum, bfo_tipus, szam"));
    if (fej->FieldByName(L("bfo_tipus"))->AsInteger() != 0) {
        TervixErrorMessage(L("A bizonylat típusa nem normál, így nem módosítható!"));
        return;
    }
    const TDateTime regi = fej->FieldByName(L("datum"))->AsDateTime();
    TDateTime uj = regi;
    // uj starts from the old date and the closing date is passed as the lower limit, with no upper
    // one. The chosen day is compared with the closing date once more below, before anything is
    // written.
    if (!frmGetValue::GetDateValue(L("Dátum módosítás"), L("Új bizonylat dátum:"), uj, false,
                                   QVariant(QDateToDateTime(lezaras)), QVariant()))
        return;
    // Compared as days, so a difference in the time of day alone counts as no change.
    if (DateTimeToQDate(uj) == DateTimeToQDate(regi)) {
        TervixErrorMessage(L("Nincs mit módosítani!"));
        return;
    }
    if (atlagaras && lezaras > DateTimeToQDate(uj)) {
        TervixErrorMessage(L("Lezárt időszakra bizonylat nem tehető: ") + Pontokkal(lezaras) + L("!"));
        return;
    }
    const QString szam = Hist->FieldByName(L("szam"))->AsString();
    if (!TervixQuestion(L("A bizonylat dátum módosítással a sorrend felborulhat.\r\nA felhasználás nem előzheti meg a "
                          "beszerzést.\r\nA több cikket tartalmazó bizonylatoknál az összes cikken jó sorrendnek kell "
                          "maradnia.\r\n\r\nMindezek figyelembe vételével módosítja a bizonylat (")
                        + szam + L(") dátumot erre: ") + DateToStr(uj) + L("?")))
        return;

    frmTvxNotificationMsg::ShowNotificationMsg(L("Módosítás és újrahalmozás."), false, false, -1, false);
    {
        // Declared before the transaction, so the transaction object is gone by the time the old
        // cursor comes back.
        TVarakozas varakozas;
        TPgTransaction tr(DefaultPgConnection());
        try {
            fej->Edit();
            fej->FieldByName(L("datum"))->SetAsDateTime(uj);
            fej->Post();
            Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(
                TervixCommonTools::AktUserKod, L("BIZ_DATUM_MOD"), QString::number(bizfo),
                L("Eredeti dátum: ") + DateTimeToQDate(regi).toString(Qt::ISODate) + CRLF + L("Új dátum: ")
                    + DateTimeToQDate(uj).toString(Qt::ISODate) + CRLF + L("Biz. szám: ") + szam);
            if (atlagaras) {
                TervixNaplo::Naploz(L("Újrahalmozás."));
                // A move to a later day, say from the 10th to the 20th, also affects the lines
                // between the two days, which now stand before the voucher. Each of its articles
                // is therefore accumulated again from the closing date. For a move to an earlier
                // day the voucher at its new place is handed over instead.
                if (uj > regi) {
                    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(
                        nullptr, L(" select distinct bizal.cikk from bizfo  left join bizal on bizal.kod = bizfo.kod "
                                   " where bizfo.kod = :kod")));
                    c->ParamByName(L("kod"))->SetAsInteger(bizfo);
                    c->Open();
                    QList<int> cikkek;
                    // The left join returns a single row with a null article when the voucher has
                    // no lines; that row is skipped.
                    for (c->First(); !c->Eof(); c->Next())
                        if (!c->Fields()[0]->IsNull())
                            cikkek << c->Fields()[0]->AsInteger();
                    // The select has no order of its own; sorting makes the articles run in
                    // ascending code order each time.
                    std::sort(cikkek.begin(), cikkek.end());
                    for (int k : cikkek)
                        Halmozo::Cikk_Halmozas_Futtatas(k, QDateToDateTime(lezaras));
                } else {
                    Halmozo::Bizonylat_Halmozas_Futtatas(bizfo);
                }
                TervixNaplo::Naploz(L(" - kész."));
            }
            // Commit waits for the accumulation, so an error there takes the new date and its log
            // item back as well.
            tr.Commit();
        } catch (const Exception& e) {
            // The rollback comes before the refresh, so the reopened history shows the stored
            // state and not the abandoned one.
            Visszaforgatas(tr, e);
            frmTvxNotificationMsg::HideNotificationMsg();
            FrissitesUgyanarra();
            throw;
        }
    }
    frmTvxNotificationMsg::HideNotificationMsg();
    FrissitesUgyanarra();
}

// Changes the place of the voucher among those of the same day, then accumulates from it. The new
// order is committed by Iras_Naploval before the accumulation starts, unlike the date change,
// where both share one transaction.
void THistForm::men_biz_napon_beluli_sorrendClick()
{
    if (!VanSor())
        return;
    const int bizfo = AktBizfo();
    if (Feladva(bizfo))
        return;
    std::unique_ptr<TTervixQuery> fej = BizfoMegnyitas(L("kod, datum, bfo_halmozas_sorrend, szam"));
    const QString betet =
        TobbCikkBetet(bizfo, L("A sorrend módosítás mindegyikre vonatkozni fog!\r\n"));
    if (!Halmozo::LezartIdoszakEllenorzes(fej->FieldByName(L("datum"))->AsDateTime()))
        return;
    TField* f = fej->FieldByName(L("bfo_halmozas_sorrend"));
    // An empty order stands for the default 100; such a voucher is offered 100 in the dialog and
    // logged with 100 as its original order.
    const int regi = f->IsNull() ? 100 : f->AsInteger();
    int uj = regi;
    if (!frmGetValue::GetIntegerValue(L("Sorrend módosítása"), L("Új sorrend (0-200, alapban 100):"), uj, true, 0,
                                      200))
        return;
    const QString szam = fej->FieldByName(L("szam"))->AsString();
    if (!TervixQuestion(L("A bizonylat napon belül sorrend módosítása a statisztikai és könyvelési adatok változásával "
                          "jár.\r\nA sorrend módosítása negatívba viheti a halmozott készletet.")
                        + betet + CRLF + L("Mindezek figyelembe vételével módosítja a bizonylat (") + szam
                        + L(") sorrendjét?")))
        return;
    // The dialogs may have stayed open for long, so the head is read again before the write.
    // Meanwhile the voucher may have been deleted or its date moved, which is why both the
    // existence and the closed period are tested a second time.
    fej->Close();
    fej->Open();
    if (fej->IsEmpty())
        throw Exception(L("Nem található a bizonylat (kód: ") + QString::number(bizfo) + L(")!"));
    if (!Halmozo::LezartIdoszakEllenorzes(fej->FieldByName(L("datum"))->AsDateTime()))
        return;
    Iras_Naploval(
        fej.get(), [&] { fej->FieldByName(L("bfo_halmozas_sorrend"))->SetAsInteger(uj); }, L("BIZ_SORREND_MOD"),
        L("Eredeti sorrend: ") + QString::number(regi) + CRLF + L("Új sorrend: ") + QString::number(uj) + CRLF
            + L("Biz. szám: ") + szam);
    frmTvxNotificationMsg::ShowNotificationMsg(L("Újrahalmozás."), false, false, -1, false);
    {
        // The guard hides the notice and reopens the history on leaving the block, also when the
        // accumulation raises; the success message below is then not reached. It is declared
        // before the cursor object, so the cursor is restored first.
        TRestoreGuard vissza([&] {
            frmTvxNotificationMsg::HideNotificationMsg();
            FrissitesUgyanarra();
        });
        TVarakozas varakozas;
        Halmozo::Bizonylat_Halmozas_Futtatas(bizfo);
    }
    TervixShowMessage(L("Sikeres módosítás!"));
}

// Replaces the partner on the voucher head, which holds for all its lines; no accumulation
// follows, as neither date nor order changes.
void THistForm::men_biz_partner_modClick()
{
    if (!VanSor())
        return;
    const int bizfo = AktBizfo();
    if (Feladva(bizfo))
        return;
    std::unique_ptr<TTervixQuery> fej = BizfoMegnyitas(L("kod, datum, partner, szam"));
    const QString betet =
        TobbCikkBetet(bizfo, L("A partner módosítás a bizonylat fejhez kötődik, így mindegyikre vonatkozni fog!\r\n"));
    if (!Halmozo::LezartIdoszakEllenorzes(fej->FieldByName(L("datum"))->AsDateTime()))
        return;
    // Kept as a variant so that "no partner" stays distinct from code 0; the selector itself
    // starts from 0 in that case.
    const QVariant regi = fej->FieldByName(L("partner"))->AsVariant();
    int uj = regi.toInt();
    if (!Partner::PartnerValasztoMegnyitas(uj, this))
        return;
    // With no old partner, whatever the selector returns counts as a change.
    if (!regi.isNull() && uj == regi.toInt()) {
        TervixErrorMessage(L("Nincs mit módosítani!"));
        return;
    }
    const QString szam = fej->FieldByName(L("szam"))->AsString();
    // Looked up once and used both in the question and in the log, so the user confirms the same
    // name that gets recorded.
    const QString ujNev = PartnerNev(uj);
    if (!TervixQuestion(L("A bizonylat partner módosítása a statisztikai és könyvelési adatok változásával jár.\r\n")
                        + betet + CRLF + L("Mindezek figyelembe vételével módosítja a bizonylat (") + szam
                        + L(") partnerét erre?") + CRLF + ujNev))
        return;
    Iras_Naploval(
        fej.get(), [&] { fej->FieldByName(L("partner"))->SetAsInteger(uj); }, L("BIZ_PARTNER_MOD"),
        L("Eredeti ID: ") + regi.toString() + CRLF + L("Eredeti név: ") + PartnerNev(regi) + CRLF + L("Új ID: ")
            + QString::number(uj) + CRLF + L("Új név: ") + ujNev + CRLF + L("Biz. szám: ") + szam);
    TervixShowMessage(
        L("Sikeres módosítás! Ha van kapcsolódó bizonylat (pl. stornó),  ne felejtse azon is korrigálni a partnert!"));
    FrissitesUgyanarra();
}

// Checked and logged as the partner change: a posted voucher is refused,
// the closed period too, the write and its log item are one transaction.
void THistForm::men_ktghelyClick()
{
    if (!VanSor())
        return;
    const int bizfo = AktBizfo();
    if (Feladva(bizfo))
        return;
    // The shown name joins code and name, for example "12 - Raktár"; coalesce keeps the row
    // readable when the name is null, since joining with null would make the whole text null.
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(
        nullptr, L("select ktghely.*, coalesce(cast(kod as varchar), '') || ' - ' || coalesce(nev, '') as k_nev "
                "from ktghely order by nev")));
    lista->Open();
    // The data source is a child of the list query and is freed with it, so the query has to live
    // until the lookup dialog has closed.
    auto* dsLista = new TDataSource(lista.get());
    dsLista->SetDataSet(lista.get());
    std::unique_ptr<TTervixQuery> fej = BizfoMegnyitas(L("kod, datum, ktghely, szam"));
    if (!Halmozo::LezartIdoszakEllenorzes(fej->FieldByName(L("datum"))->AsDateTime()))
        return;
    const QVariant regi = fej->FieldByName(L("ktghely"))->AsVariant();
    QVariant uj = regi;
    if (!frmGetValue::GetLookupValue(L("Módosítás"), L("Új költséghely:"), uj, dsLista, L("kod"), L("k_nev"),
                                     L("Név"), true))
        return;
    // An empty choice is valid here and means that the voucher is to have no cost centre.
    const bool ujUres = uj.isNull() || !uj.isValid();
    // Unchanged means both empty, or both filled with the same code. From 5 to empty the two
    // emptiness flags differ, so the write goes on; from empty to 0 they differ as well, although
    // both would convert to 0.
    if (ujUres == regi.isNull() && (ujUres || uj.toInt() == regi.toInt())) {
        TervixErrorMessage(L("Nincs mit módosítani!"));
        return;
    }
    const QString szam = fej->FieldByName(L("szam"))->AsString();
    Iras_Naploval(
        fej.get(),
        [&] {
            // Clear stores null for an empty choice; a 0 would be read back as a cost centre code.
            TField* k = fej->FieldByName(L("ktghely"));
            if (ujUres)
                k->Clear();
            else
                k->SetAsInteger(uj.toInt());
        },
        L("BIZ_KTGHELY_MOD"),
        L("Eredeti ID: ") + regi.toString() + CRLF + L("Eredeti név: ") + KtghelyNev(regi) + CRLF + L("Új ID: ")
            + (ujUres ? QString() : QString::number(uj.toInt())) + CRLF + L("Új név: ")
            + (ujUres ? QString() : KtghelyNev(uj)) + CRLF + L("Biz. szám: ") + szam);
    FrissitesUgyanarra();
}

// Only a voucher that is neither reversed nor a reversal may be reversed in full. The reversal
// itself is done by the opened window, and the history is reopened only when that reports success.
void THistForm::men_bev_biz_teljes_stornoClick()
{
    if (!VanSor())
        return;
    const int bizfo = AktBizfo();
    if (!NormalBizonylat(bizfo))
        return;
    int storno = 0;
    if (Bevet_Stornozas::Bevet_Stornozas_Megnyitasa(bizfo, storno))
        FrissitesUgyanarra();
}

// Same type check as for the full reversal; here the lines and quantities are left to the opened
// window.
void THistForm::men_biz_reszleges_stornoClick()
{
    if (!VanSor())
        return;
    const int bizfo = AktBizfo();
    if (!NormalBizonylat(bizfo))
        return;
    if (Bizonylat_Reszleges_Stornozasa::Reszleges_Stornozas_Megnyitasa(bizfo))
        FrissitesUgyanarra();
}

// Works on the voucher line, not on the head. A positive result is looked up as a line id among
// the rows already loaded; zero or less leaves the current row alone.
void THistForm::men_csomag_alabontasClick()
{
    if (!VanSor())
        return;
    const int id = frmCsomagBizonylatAlabontas::Bizonylat_Tetel_Alabontas(AktBizal());
    if (id > 0 && !Hist->Locate(L("id"), id))
        TervixErrorMessage(Format(L("Nem található bizonylat tétel (%d)!"), {id}));
}

// Prints the sheet of the line in one of two ways: from the charge log where the printing house
// works with breakdown, otherwise through the pallet sheet hook.
void THistForm::men_vagolapClick()
{
    if (!VanSor())
        return;
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        // The query is shared by the form, so it is closed before the new line id is set and again
        // after use. A line without a charge log prints nothing and gives no message.
        q_terhel_naplo->Close();
        q_terhel_naplo->ParamByName(L("id"))->SetAsInteger(AktBizal());
        q_terhel_naplo->Open();
        if (!q_terhel_naplo->IsEmpty()) {
            TTervixCikkCsomagKiadasMotor motor;
            motor.Vagolap_Nyomtatasa_Naplobol(q_terhel_naplo->FieldByName(L("kod"))->AsInteger(), 0);
        }
        q_terhel_naplo->Close();
        return;
    }
    // FindField returns null when the history has no such column, where FieldByName would raise; a
    // missing column and a missing charge thus end in the same message.
    TField* t = Hist->FindField(L("terhel_kod"));
    if (!t || t->AsInteger() <= 0) {
        TervixErrorMessage(L("A tételhez nem tartozik terhelés!"));
        return;
    }
    // Without an installed hook nothing is printed; the quantity passed on is that of the history
    // line.
    if (DispatchHooks.RaklapLapNyomtatas)
        DispatchHooks.RaklapLapNyomtatas(t->AsInteger(), Hist->FieldByName(L("szam"))->AsString(), true,
                                                  Hist->FieldByName(L("mennyiseg"))->AsFloat());
}
