/*
 * Takes back a goods receipt by building an opposite voucher from what is left of its package
 * lines. Bevet_Stornozas_Megnyitasa creates the dialog, Bevet_Stornozas_Elokeszites loads the
 * voucher and fills the editors, and the button leads through b_teljes_stornoClick to
 * Teljes_Stornozas. The voucher code bound to qBizfo and qTetelek during preparation is reused
 * when these queries are closed and reopened later, so preparation must come first.
 * Teljes_Stornozas finishes its checks and collects its lines before it opens the transaction. The
 * code and number of the finished reversal stay in FStorno_Bizfo_Kod and FStorno_Bizfo_Szam.
 */
#include "stock/documents/bevet_stornozas.h"

#include "framework/tervixrovid.h"
#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/documents/stornomaradek.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcsomagkonstansok.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QDate>
#include <QMap>

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TervixRovid::CRLF;
using TervixRovid::S;

}  // namespace

Tfrm_Bevet_Stornozas::Tfrm_Bevet_Stornozas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qBizfo = CreateTervixQuery(this, QStringLiteral("select * from bizfo where kod = :kod"));
    // One row comes back per package link, not per voucher line, so a line received in three
    // packages is listed and later reversed as three rows. The left joins keep a row even when its
    // article or package is gone, and Teljes_Stornozas then refuses it.
    qTetelek = CreateTervixQuery(
        this, QStringLiteral("select bcs.*, bizal.cikk, bizal.ertek as bizal_ertek,   cikk.cikkszam, cikk.nev, cikk.suly,"
                             " cikk.x, cikk.y,  cs.csomag_azonosito, cs.kulso_azo, cs.mennyiseg as cs_menny,"
                             " cs.szamitott_foglalas  from bizal_csomag bcs  left join bizal on bizal.id = bcs.bizal_id "
                             " left join cikk on cikk.kod = bizal.cikk  left join cikk_csomag cs on cs.kod ="
                             " bcs.csomag_kod  where bcs.bizal_id in (  select bizal.id from bizal where kod = :kod ) "
                             " order by bcs.kod "));
    // Movements that lower the stock are the only ones listed, so a configured movement of another
    // direction fails the Locate in Teljes_Stornozas.
    qMozgasok = CreateTervixQuery(this, QStringLiteral("select kod, nev from mozgas where keszletmod = -1 order by nev"));
    dsTetelek = new TDataSource(this);
    dsTetelek->SetDataSet(qTetelek);
    dsMozgasok = new TDataSource(this);
    dsMozgasok->SetDataSet(qMozgasok);

    setupUi(this);
    b_reszleges->setVisible(false);
    b_reszleges->setEnabled(false);
    e_szam->SetReadOnly(true);
    m_info->SetReadOnly(true);
    // The combo only shows the configured movement. Teljes_Stornozas reads the parameter again and
    // never takes the movement from here.
    cb_mozgas->SetReadOnly(true);
    cb_mozgas->SetListSource(dsMozgasok);
    cb_mozgas->SetKeyFieldNames(QStringLiteral("kod"));
    cb_mozgas->SetListFieldNames(QStringLiteral("nev"));

    const TGridColumns tvTetelekOszlopok = {
        {"cikkszam", "Cikkszám"},
        {"nev", "Név"},
        {"suly", "Gr"},
        {"x", "X"},
        {"y", "Y"},
        {"mennyiseg", "Mennyiség"},
        {"csomag_azonosito", "Cs. azo"},
        {"kulso_azo", "Külső azo"},
        {"cs_menny", "Cs. menny"},
        {"szamitott_foglalas", "Foglalás"},
    };
    tvTetelek = CreateGridView(cxGrid1, QStringLiteral("tvTetelek"), dsTetelek, tvTetelekOszlopok, {.Editing = false});
    // Exceptions must not escape from a slot into Qt's event loop. Save failures that
    // Teljes_Stornozas raises again are shown here and the dialog stays open, while EAbort ends
    // the click silently.
    connect(b_teljes_storno, &QPushButton::clicked, this, [this] {
        try {
            b_teljes_stornoClick();
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            frmTervixMsgDialog::TervixErrorMessage(e.Message());
        }
    });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_Bevet_Stornozas::~Tfrm_Bevet_Stornozas() = default;

// Checks run in a fixed order: the header exists, its period is open, its type is normal, it has
// lines. A refusal leaves the editors unfilled, so the dialog must not be shown after false or an
// exception.
bool Tfrm_Bevet_Stornozas::Bevet_Stornozas_Elokeszites(int aBizfoKod)
{
    FBizfo_Kod = aBizfoKod;
    FStorno_Bizfo_Kod = 0;
    qBizfo->Close();
    qBizfo->ParamByName(QStringLiteral("kod"))->SetAsInteger(aBizfoKod);
    kxdstools::OpenAndCheckNotEmpty(qBizfo, S("tétel"));
    const TDateTime datum = qBizfo->FieldByName(QStringLiteral("datum"))->AsDateTime();
    if (!KeszletDokumentumok::Nyitott_Idoszak(datum))
        return false;
    // Type 0 is a normal voucher. A reversed one carries 1 and a reversal carries 2, so neither
    // can be reversed again.
    if (qBizfo->FieldByName(QStringLiteral("bfo_tipus"))->AsInteger() != 0)
        throw Exception(S("A bizonylat típusa nem normál (stornó(zott))!"));
    qTetelek->Close();
    qTetelek->ParamByName(QStringLiteral("kod"))->SetAsInteger(aBizfoKod);
    qTetelek->Open();
    if (qTetelek->IsEmpty())
        throw Exception(S("A bizonylatnak nincsenek tételei!"));
    const QString szam = qBizfo->FieldByName(QStringLiteral("szam"))->AsString().trimmed();
    e_szam->SetText(szam);
    const QString megj = qBizfo->FieldByName(QStringLiteral("megjegyzes"))->AsString();
    // The old note is kept in brackets: voucher B12 with the note "sürgős" gives "Stornózva: B12
    // (sürgős)", and an empty note gives no brackets.
    e_megjegyzes->SetText(S("Stornózva: ") + szam + (megj.isEmpty() ? QString() : S(" (") + megj + S(")")));
    const QDate nap = DateTimeToQDate(datum);
    de_datum->SetDate(nap);
    // The receipt's own day is both the proposed date and the lower limit; the later check refuses
    // only earlier days, so the proposal itself passes.
    FLegkorabbi = nap;
    m_info->SetText(S("Kelt: ") + nap.toString(QStringLiteral("yyyy.MM.dd.")) + CRLF + S("Szállító: ")
                    + qBizfo->FieldByName(QStringLiteral("szallito"))->AsString());
    // The list is opened before the combo gets its key, so the movement's name can be looked up.
    qMozgasok->Open();
    cb_mozgas->SetEditValue(TervixCommonTools::KAdmParam.Bevet_Storno_Mozgasnem);
    return true;
}

// Logs and shows a refusal, then returns normally, so each caller has to return false itself.
void Tfrm_Bevet_Stornozas::Stornozas_Hiba(const QString& aUzenet)
{
    NaplozHiba(aUzenet);
    frmTervixMsgDialog::TervixErrorMessage(aUzenet);
}

// After false the reason is already on the screen, so the click just returns and leaves the dialog
// open for another try. The closing message needs FStorno_Bizfo_Szam, which is set only after a
// successful save.
void Tfrm_Bevet_Stornozas::b_teljes_stornoClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(S("Valóban stornózza a(z) ") + e_szam->Text() + S(" számú bizonylatot?")
                                            + CRLF + S("A művelet nem visszavonható!")))
        return;
    if (!Teljes_Stornozas())
        return;
    frmTervixMsgDialog::TervixShowMessage(S("A stornó bizonylat sikeresen elkészült, száma: ") + FStorno_Bizfo_Szam);
    Naploz(S("Erőforrás felszabadítás."));
    Naploz(S("Stornózás kész."));
    SetModalResult(mrOk);
}

// Works in stages: recheck the header and the movement, collect the lines, compare them with the
// stock, then save. Each false return comes before the generator is created, so a refusal leaves
// no voucher begun.
bool Tfrm_Bevet_Stornozas::Teljes_Stornozas()
{
    const QString szam = e_szam->Text();
    if (de_datum->Date() < FLegkorabbi) {
        Stornozas_Hiba(S("A bizonylat nem kerülhet az eredeti dátum elé!"));
        return false;
    }
    Naploz(S("Bevét stornózás indítása: ") + szam);
    Naploz(S("Bizonylat ellenőrzések."));
    // The header is read again with the parameter already bound, because another workstation may
    // have reversed the voucher while the dialog was open.
    qBizfo->Close();
    qBizfo->Open();
    if (qBizfo->IsEmpty() || qBizfo->FieldByName(QStringLiteral("bfo_tipus"))->AsInteger() != 0) {
        Stornozas_Hiba(S("A bizonylat típusa megváltozott, már nem normál!"));
        return false;
    }
    Naploz(S("Előellenőrzések."));
    // Zero means that no movement was configured. Locate also catches a movement deleted since or
    // one that does not lower the stock.
    const int mozgas = TervixCommonTools::KAdmParam.Bevet_Storno_Mozgasnem;
    qMozgasok->Close();
    qMozgasok->Open();
    if (mozgas == 0 || !qMozgasok->Locate(QStringLiteral("kod"), mozgas)) {
        Stornozas_Hiba(S("A mozgásnem nincs beállítva!"));
        return false;
    }

    Naploz(S("Csomag ellenőrzések."));
    // One line of the reversal to be made. Ertek is a unit value, and Csomag stays empty when the
    // line names no package of its own.
    struct TSor {
        int Cikk;
        double Mennyiseg, Ertek;
        QString Csomag;
    };
    // Sums for one article. Unlike in TSor, Ertek here is quantity times unit value added up, and
    // becomes a unit value only after division by Mennyiseg.
    struct TOsszeg {
        int Darab = 0;
        double Mennyiseg = 0, Ertek = 0;
    };
    QList<TSor> sorok;
    QMap<int, TOsszeg> osszegek;
    // What earlier partial reversals took back is no longer on the voucher.
    StornoMaradek::TStornozott stornozott = StornoMaradek::Stornozott_Mennyisegek(FBizfo_Kod);
    qTetelek->Close();
    qTetelek->Open();
    for (qTetelek->First(); !qTetelek->Eof(); qTetelek->Next()) {
        const int csomag = qTetelek->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
        const int cikk = qTetelek->FieldByName(QStringLiteral("cikk"))->AsInteger();
        // The package's present state is what counts here, not the one at receipt. A package that
        // is gone or now belongs to another article stops the whole reversal, not just its line.
        std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(
            nullptr, QStringLiteral("select cikk_kod, mennyiseg, szamitott_foglalas, allapot from cikk_csomag where kod = :kod")));
        cs->ParamByName(QStringLiteral("kod"))->SetAsInteger(csomag);
        cs->Open();
        if (cs->IsEmpty() || cs->FieldByName(QStringLiteral("cikk_kod"))->AsInteger() != cikk) {
            Stornozas_Hiba(S("Egy csomag cikke megváltozott, már nem a bizonylaton használt cikk! A művelet nem folytatható!"));
            return false;
        }
        TSor s{cikk, Kerekit4Tizedes(qTetelek->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()),
               qTetelek->FieldByName(QStringLiteral("bizal_ertek"))->AsFloat(), QString()};
        QVariant tipus;
        TervixQuery::GetSQLValue(QStringLiteral("select cikk_csomag_tipus from cikk where kod = :kod"),
                                 {QStringLiteral("kod")}, {cikk}, QString(), tipus);
        // A batch package must itself still hold the goods and be free of reservation. For other
        // package types the goods may have moved between packages, so the article's total stock is
        // checked further down instead.
        if (tipus.toInt() == TervixCikkData::Csomag_Tipus_Sarzs) {
            double& elvitt = stornozott.Csomagonkent[csomag];
            const double maradek = StornoMaradek::Maradek(s.Mennyiseg, elvitt);
            const double most = Kerekit4Tizedes(cs->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
            if (maradek <= 0)
                continue;
            // Equality is required on values rounded to four decimals: with a remainder of 70 the
            // package must hold 70, and both 69.9 and 70.1 are refused.
            if (most != maradek) {
                Stornozas_Hiba(S("Egy csomagon már kevesebb a mennyiség, mint a bevételezéskori!"));
                return false;
            }
            if (cs->FieldByName(QStringLiteral("szamitott_foglalas"))->AsFloat() > 0) {
                Stornozas_Hiba(S("Egy csomag már le van foglalva munkához. A stornózáshoz törölni kell a foglalást!"));
                return false;
            }
            s.Mennyiseg = most;
            s.Csomag = QString::number(csomag);
        } else {
            double& elvitt = stornozott.Cikkenkent[cikk];
            s.Mennyiseg = StornoMaradek::Maradek(s.Mennyiseg, elvitt);
            if (s.Mennyiseg <= 0)
                continue;
            // The receipt's own package goes back while it still holds the
            // quantity, so every package ends as it was before the receipt.
            if (Kerekit4Tizedes(cs->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()) >= s.Mennyiseg
                && TervixCikkData::Csomag_Allapot_Hasznalhato(cs->FieldByName(QStringLiteral("allapot"))->AsInteger()))
                s.Csomag = QString::number(csomag);
            // Lines are summed even when they name their own package, since the stock check needs
            // the article's whole demand. Batch lines are left out, as their packages were checked
            // one by one.
            TOsszeg& o = osszegek[cikk];
            ++o.Darab;
            o.Mennyiseg = Kerekit4Tizedes(o.Mennyiseg + s.Mennyiseg);
            o.Ertek += s.Mennyiseg * s.Ertek;
        }
        sorok << s;
    }
    // Also reached when the voucher has lines but earlier reversals left nothing of them, because
    // such lines are skipped above.
    if (sorok.isEmpty()) {
        Stornozas_Hiba(S("A bizonylatnak nincsenek tételei!"));
        return false;
    }
    // The summed lines take the article's value weighted by quantity, so
    // the reversal is worth what the receipt was.
    for (TSor& s : sorok)
        if (s.Csomag.isEmpty()) {
            // With 10 pieces at 5 and 30 at 7 the sums are 40 and 260, so the unit value becomes
            // 6.5. Only lines of the summed kind can lack a package, so the article's entry exists
            // here.
            const TOsszeg& o = osszegek[s.Cikk];
            s.Ertek = o.Mennyiseg != 0 ? o.Ertek / o.Mennyiseg : s.Ertek;
        }
    for (auto it = osszegek.cbegin(); it != osszegek.cend(); ++it) {
        std::unique_ptr<TTervixQuery> c(
            CreateTervixQuery(nullptr, QStringLiteral("select cikkszam, nev, raktar from cikk where kod = :kod")));
        c->ParamByName(QStringLiteral("kod"))->SetAsInteger(it.key());
        c->Open();
        const double raktar = Kerekit4Tizedes(c->FieldByName(QStringLiteral("raktar"))->AsFloat());
        // The demand is compared per article: two lines of 6 need 12, so a stock of 10 refuses
        // them although each would fit alone.
        if (raktar < it->Mennyiseg) {
            Stornozas_Hiba(S("Az adott cikken (") + c->FieldByName(QStringLiteral("cikkszam"))->AsString() + S(" ")
                           + c->FieldByName(QStringLiteral("nev"))->AsString()
                           + S(") már nincs annyi készlet, hogy kiadható legyen!") + CRLF + FloatToStr(raktar) + S(" < ")
                           + FloatToStr(it->Mennyiseg));
            return false;
        }
    }

    Naploz(S("Bizonylat paraméterezés."));
    auto g = std::make_unique<TTervixBizonylatGenerator>();
    g->Uj_Bizonylat_Keszitese(mozgas);
    g->Datum_Mezo()->SetAsDateTime(QDateToDateTime(de_datum->Date()));
    // qBizfo is still open from the recheck above, so the header values copied are the freshly
    // read ones.
    for (const char* m : {"taska", "partner", "ktghely", "szallito", "szamla"})
        g->FejMezok()->FieldByName(QString::fromLatin1(m))->SetValue(qBizfo->FieldByName(QString::fromLatin1(m))->Value());
    g->Megjegyzes_Mezo()->SetAsString(e_megjegyzes->Text().trimmed());
    g->Egyeb_Megjegyzes_Mezo()->SetAsString(S("stornó"));
    g->Cimke_Nyomtatas_Tiltott = true;
    g->Storno_Bizonylat_Generalasa = true;
    for (const TSor& s : sorok) {
        // The package code is passed through a local copy, because s is const and the collected
        // lines should stay as they are.
        QString kod = s.Csomag;
        g->Csomag_Hozzaadasa(s.Cikk, s.Mennyiseg, s.Ertek, false, QString(), QString(), QString(), QString(), kod);
    }

    TPgConnection* c = GlobalPgConnection;
    try {
        // The transaction object lives inside the try block, so an exception before Commit
        // destroys it uncommitted, and the new voucher and both type changes are dropped together.
        TPgTransaction tr(c);
        g->Bizonylat_Mentese(tr);
        Naploz(S("Eredeti bizonylat típusa legyen: stornózott."));
        // Only a voucher still normal is marked: a reversal saved meanwhile
        // by another workstation makes this one fail as a whole.
        if (c->ExecSQL(QStringLiteral("update bizfo set bfo_tipus = 1 where kod = $1 and bfo_tipus = 0"), {FBizfo_Kod}) != 1)
            throw Exception(S("A bizonylat típusa megváltozott, már nem normál!"));
        Naploz(S(" - kész."));
        const int uj = g->Elkeszult_Bizonylat_Kod();
        Naploz(S("Új bizonylat keresése: ") + QString::number(uj));
        std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, QStringLiteral("select kod from bizfo where kod = :kod")));
        fej->ParamByName(QStringLiteral("kod"))->SetAsInteger(uj);
        kxdstools::OpenAndCheckNotEmpty(fej.get(), S("Bizonylat fej (kód: ") + QString::number(uj) + S(")"));
        c->ExecSQL(QStringLiteral("update bizfo set bfo_tipus = 2, bfo_hivatkozott_bizfo_kod = $2 where kod = $1"),
                   {uj, FBizfo_Kod});
        Naploz(S(" - kész."));
        // The hook is optional and gets the original voucher's code. It runs before the commit, so
        // an exception from it stops the reversal as well.
        if (KeszletDokumentumok::KeszletCikk().Bizonylat_Halmozas_Futtatas)
            KeszletDokumentumok::KeszletCikk().Bizonylat_Halmozas_Futtatas(FBizfo_Kod);
        Naploz(S("Tr. mentés."));
        tr.Commit();
        Naploz(S(" - kész."));
        // Placed after the commit so that the follow-up work meets a voucher that is already
        // final.
        g->Bizonylat_Elkeszulte_Utani_Muveletek(true);
        FStorno_Bizfo_Kod = uj;
        Naploz(S("Bizonylat kész."));
    } catch (const Exception& e) {
        // Logged here and raised again unchanged; the caller decides how to show it.
        NaplozHiba(e.Message());
        throw;
    }
    FStorno_Bizfo_Szam = g->Elkeszult_Bizonylat_Szam();
    return true;
}

namespace Bevet_Stornozas {

// A cancelled dialog also returns true, so callers must look at aStornoBizfoKod to learn whether a
// reversal was made. Exceptions from the preparation pass through to the caller.
bool Bevet_Stornozas_Megnyitasa(int aBizfoKod, int& aStornoBizfoKod)
{
    aStornoBizfoKod = 0;
    if (!TervixQuery::SQLHasRows(QStringLiteral("select kod from bizfo where kod = :kod"), {QStringLiteral("kod")},
                                 {aBizfoKod})) {
        frmTervixMsgDialog::TervixErrorMessage(S("Nem létező bizonylat!"));
        return false;
    }
    // The deleter disposes of the form on each way out, an exception included; the reversal's code
    // is therefore read from it before returning.
    std::unique_ptr<Tfrm_Bevet_Stornozas, TFormDeleter> f(CreateForm<Tfrm_Bevet_Stornozas>(nullptr));
    if (!f->Bevet_Stornozas_Elokeszites(aBizfoKod))
        return false;
    if (f->ShowModal() == mrOk)
        aStornoBizfoKod = f->FStorno_Bizfo_Kod;
    return true;
}

}  // namespace Bevet_Stornozas
