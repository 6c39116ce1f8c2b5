/*
 * Lists the open charges of the presses' schedule in a modal window, where the user assigns a reel
 * to one, rolls an already assigned reel to the press, or just picks a charge. The opener stores
 * the codes in the window's fields; Beallitas then shows the buttons of the mode and loads the
 * list. The click handlers close the window with mrOk only once their work is done, and a failed
 * check leaves it open for another try. Searching and checking a reel are free functions, so they
 * also work without the window.
 */
#include "purchasing/orders/tekercshozzarendelesigenyleshez.h"

#include "purchasing/orders/tekmuvigenylesutan.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/items/charges/terhelesalabontas.h"
#include "stock/items/valuation/tekercsallapotok.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>

#include <memory>

#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using TervixRovid::R4;

// The package type of reels.
constexpr int cTekercsTipus = 100;

void Hiba(const QString& s) { frmTervixMsgDialog::TervixErrorMessage(s); }

// The package code of a scanned barcode; false after the error message.
bool Csomagkod(const QString& aVonalkod, QString& oKod)
{
    // The conversion reports an unusable barcode by throwing; it ends here as a message and false,
    // so callers just return without a message of their own.
    try {
        TervixBizonylatGenerator::Vonalkod_Csomagkodda(aVonalkod, false, false, oKod);
        return true;
    } catch (const Exception& e) {
        Hiba(e.Message());
        return false;
    }
}

}  // namespace

namespace TekercsHozzaRendelesIgenyleshez {

// The inner select sits in coalesce(..., 0), so no match arrives as 0 and not as null. The two id
// comparisons share one bracket, which makes the quantity and article conditions apply to both.
// When several reels match, the lowest kod wins.
int Tekercs_Keresese(const QString& aKod, int aCikk_Kod)
{
    // The second comparison is by prefix, and an empty prefix would match any reel that has an
    // external id.
    if (aKod.isEmpty())
        return 0;
    QString sql = L("select coalesce((select kod from cikk_csomag where mennyiseg > 0 and (upper(csomag_azonosito) = upper($1)"
                    " or upper(kulso_azo) like upper($2) escape '\\')");
    QVariantList p{aKod, TervixQuery::SQLLikeMinta(aKod, false, true)};
    // The text with $3 and its value are added together, because the placeholders must agree with
    // the parameter list: with article 12 it holds the code, the pattern and 12.
    if (aCikk_Kod > 0) {
        sql += L(" and cikk_kod = $3");
        p << aCikk_Kod;
    }
    return GlobalPgConnection->QueryValue(sql + L(" order by kod limit 1), 0)"), p).toInt();
}

// vTekercs is input and result at once. Above 0 it names the reel, and neither the barcode nor the
// article is used; otherwise the reel is searched by them. It is written only after the last
// check, so on false the caller still has its old value.
bool Tekercs_Ellenorzes(int& vTekercs, const QString& aVonalkod, int aCikk_Kod)
{
    int kod = vTekercs;
    if (kod <= 0) {
        QString csomagkod;
        if (!Csomagkod(aVonalkod, csomagkod))
            return false;
        kod = Tekercs_Keresese(csomagkod, aCikk_Kod);
    }
    TTervixCikkCsomagData cs;
    if (kod <= 0 || !cs.Megnyitas_Koddal(kod, true) || !cs.VanSor()) {
        Hiba(L("Nem találtam tekercset ezzel az azonosítóval!"));
        return false;
    }
    QString selejt;
    if (!TervixCikkData::Csomag_Allapot_Hasznalhato(cs.daAllapot())) {
        Hiba(L("A tekercs már nem aktív!"));
        return false;
    }
    if (TekercsAllapotok::TekercsSelejtDontesUzenet(cs.daAllapot(), selejt)) {
        Hiba(selejt);
        return false;
    }
    // Any booking other than 0 refuses the reel here, while btnLeforgatasClick demands a booking
    // above 0: a reel is first assigned, then rolled.
    if (R4(cs.daSzamitott_Foglalas()) != 0) {
        Hiba(L("Ez a tekercs már hozzá van kötve terheléshez!"));
        return false;
    }
    if (R4(cs.daMennyiseg()) <= 0) {
        Hiba(L("A tekercs mennyisége már 0!"));
        return false;
    }
    vTekercs = kod;
    return true;
}

// vTerhel goes in as the charge the list should stand on and is overwritten on both outcomes.
// Entering with 57 and cancelling leaves 0, and so does OK outside selection mode.
bool TekercsHozzaRendeles_Megnyitas(int aTekercs_Kod, int aMGep_Kod, bool aGepSzures, int& vTerhel,
                                    bool aKivalasztas, int aCikk_Kod)
{
    std::unique_ptr<Tfrm_TekercsHozzaRendelesIgenyleshez, TFormDeleter> f(
        CreateForm<Tfrm_TekercsHozzaRendelesIgenyleshez>(nullptr));
    f->lTekercs->setVisible(false);
    f->FTekercs_Kod = aTekercs_Kod;
    f->FMGEP_Kod = aMGep_Kod;
    f->cbCsakGep->setChecked(aGepSzures);
    f->FKivalaszottTerhelesKod = vTerhel;
    f->FKivalasztasMod = aKivalasztas;
    f->FCikk_Kod = aCikk_Kod;
    // Beallitas reads the fields and the check box set above and opens the list with them, so it
    // has to follow them and precede ShowModal.
    f->Beallitas();
    const bool ok = f->ShowModal() == mrOk;
    vTerhel = ok && aKivalasztas ? f->FKivalaszottTerhelesKod : 0;
    return ok;
}

}  // namespace TekercsHozzaRendelesIgenyleshez

// The query is only created here; Lista_Frissites fills its parameters and opens it. setupUi must
// run before the grid view and the connections, which use the widgets it makes.
Tfrm_TekercsHozzaRendelesIgenyleshez::Tfrm_TekercsHozzaRendelesIgenyleshez(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The schedule runs from yesterday to the end of the third day ahead: on the 10th, from the
    // 9th to the 13th inclusive. The charge must be in a state below 3, be the stored one in
    // selection mode, or be in the prepared state when cbMind is checked. For ck and tg, 0
    // switches the filter off. The quantity is what remains, with null counted as 0: db 500 and
    // dbok 120 give 380. Charges join by tag, so one charge can appear under several schedule
    // rows.
    q_nyitott_terhelesek = CreateTervixQuery(
        this,
        L("select termel.kod as termelkod, terhel.kod as terhelkod, cikk.kod as cikkkod, cikk.nev, cikk.cikkszam,"
          " cikk.x, cikk.suly, taska.cim,"
          " substr(cast(termel.idopont as varchar), 6, 11) || ' ' || coalesce(taska.taskaszam, '') || ' '"
          " || coalesce(mgep.nev, '') as szoveg,"
          " termel.idopont, taska.taskaszam, mgep.nev as gepnev, cikk.me as cikkme,"
          " coalesce(terhel.db, 0) - coalesce(terhel.dbok, 0) as mennyiseg"
          " from termel join program on program.kod = termel.gep and program.nyomdagep"
          " join terhel on terhel.tag = termel.tag join cikk on cikk.kod = terhel.cikk"
          " left join taska on taska.szam = termel.taska join mgep on mgep.program = program.kod"
          " where termel.x_aktiv and termel.idopont >= current_date - 1 and termel.idopont < current_date + 4"
          " and not termel.ok and termel.tag > 0"
          " and (terhel.allapot < 3 or (cast(:terh_valasztas as boolean) and terhel.kod = cast(:terh_kod as integer))"
          " or (cast(:terh_mind as boolean) and terhel.allapot = cast(:terh_all_kiadasra_var as integer)))"
          " and terhel.cikk is not null and cikk.cikk_csomag_tipus = cast(:cst as integer)"
          " and (cast(:ck as integer) = 0 or cikk.kod = cast(:ck as integer))"
          " and (cast(:tg as integer) = 0 or mgep.kod = cast(:tg as integer))"
          " order by termel.idopont"));
    ds_nyitott_terhelesek = new TDataSource(this);
    ds_nyitott_terhelesek->setObjectName(L("ds_nyitott_terhelesek"));
    ds_nyitott_terhelesek->SetDataSet(q_nyitott_terhelesek);
    setupUi(this);
    TGridColumns o;
    for (auto [m, f] : {std::pair{"idopont", "Időpont"}, {"cikkszam", "Cikkszám"}, {"nev", "Cikk név"},
                        {"x", "Cikk méret"}, {"suly", "G. súly"}, {"mennyiseg", "Mennyiség"}, {"cikkme", "M. e."},
                        {"gepnev", "Gép"}, {"taskaszam", "Táskaszám"}, {"cim", "Munka címe"}, {"szoveg", "Szöveg"}})
        o.push_back({L(m), L(f), {}, 0, true, true});
    // The formats are set by position, 0 being idopont and 5 mennyiseg; reordering the column list
    // above means changing these indexes too.
    o[0].DisplayFormat = L("yyyy.mm.dd. hh:nn");
    o[5].DisplayFormat = L(",0.####");
    tvTerhelesek = CreateGridView(gridTerhelesek, L("tvTerhelesek"), ds_nyitott_terhelesek, o,
                                  {.ColumnPrefix = L("col_")});
    btnHozzarendeles->setText(L("Tekercs hozzá-\rrendelése az igényléshez"));
    connect(btnFrissit, &QPushButton::clicked, this, [this] { Lista_Frissites(); });
    // clicked is emitted for the user's clicks but not for setChecked, so the opener can preset
    // cbCsakGep without starting a query before the other fields are filled.
    connect(cbMind, &QCheckBox::clicked, this, [this] { Lista_Frissites(); });
    connect(cbCsakGep, &QCheckBox::clicked, this, [this] { Lista_Frissites(); });
    connect(btnHozzarendeles, &QPushButton::clicked, this, [this] { btnHozzarendelesClick(); });
    connect(btnLeforgatas, &QPushButton::clicked, this, [this] { btnLeforgatasClick(); });
    connect(btnKivalaszt, &QPushButton::clicked, this, [this] { btnKivalasztClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_TekercsHozzaRendelesIgenyleshez::~Tfrm_TekercsHozzaRendelesIgenyleshez() = default;

void Tfrm_TekercsHozzaRendelesIgenyleshez::Beallitas()
{
    btnKivalaszt->setVisible(FKivalasztasMod);
    btnMegsem->setVisible(FKivalasztasMod);
    btnLeforgatas->setVisible(!FKivalasztasMod);
    btnHozzarendeles->setVisible(!FKivalasztasMod);
    btnBezaras->setVisible(!FKivalasztasMod);
    TTervixCikkCsomagData cs;
    // The opener hid lTekercs; it reappears only when a reel was given and its row was found.
    if (FTekercs_Kod > 0 && cs.Megnyitas_Koddal(FTekercs_Kod, true) && cs.VanSor()) {
        lTekercs->setText(cs.daKulso_Azo() + L(" [BELSŐ: ") + cs.daAzonosito() + L("] - Mennyiség: ")
                          + FloatToStr(cs.daMennyiseg()));
        lTekercs->setVisible(true);
    }
    TTervixCikkData c;
    if (FCikk_Kod > 0 && c.Megnyitas_Koddal(FCikk_Kod, true)) {
        lCikk->setText(c.FieldByName(L("cikkszam"))->AsString() + L(" ") + c.FieldByName(L("nev"))->AsString() + L(" (")
                       + c.FieldByName(L("suly"))->AsString() + L(" g)"));
    }
    lCikk->setVisible(FCikk_Kod > 0);
    Lista_Frissites();
    // Lista_Frissites has already tried to stand on the stored charge; this Locate tests whether
    // it is in the list at all. The warning is for assignment mode only, and selection mode just
    // opens on the list.
    if (FKivalaszottTerhelesKod > 0 && !q_nyitott_terhelesek->Locate(L("terhelkod"), FKivalaszottTerhelesKod)
        && !FKivalasztasMod)
        Hiba(L("Az előzőleg kiválasztott terhelés kódja (") + QString::number(FKivalaszottTerhelesKod)
             + L(") már nem található a nézetben!") + L("\r\n") + L("Lehetséges okok: ") + L("\r\n")
             + L(" - teljesen kiadásra került.") + L("\r\n") + L(" - már nem a program vagy időszak eleme.") + L("\r\n")
             + L(" - más gépre került.") + L("\r\n") + L(" - egyéb állapotváltozások."));
}

void Tfrm_TekercsHozzaRendelesIgenyleshez::Lista_Frissites()
{
    TTervixQuery* q = q_nyitott_terhelesek;
    // Stays null when the list is closed or empty, as on the first call; the stored charge then
    // decides the position. On a refresh the row the user stood on takes precedence.
    const QVariant elozo = q->Active() && !q->IsEmpty() ? F(q, "terhelkod")->AsVariant() : QVariant();
    q->Close();
    q->ParamByName(L("terh_kod"))->SetValue(FKivalasztasMod ? QVariant(FKivalaszottTerhelesKod) : QVariant());
    q->ParamByName(L("terh_valasztas"))->SetAsBoolean(FKivalasztasMod);
    q->ParamByName(L("cst"))->SetAsInteger(cTekercsTipus);
    q->ParamByName(L("ck"))->SetAsInteger(FCikk_Kod);
    q->ParamByName(L("terh_mind"))->SetAsBoolean(cbMind->isChecked());
    q->ParamByName(L("terh_all_kiadasra_var"))->SetAsInteger(TervixBizonylatGenerator::TerhelesAllapotElokeszitett);
    // Without a machine code the check box has no effect, since 0 means every machine.
    q->ParamByName(L("tg"))->SetAsInteger(cbCsakGep->isChecked() ? FMGEP_Kod : 0);
    q->Open();
    if (!elozo.isNull())
        q->Locate(L("terhelkod"), elozo);
    else if (FKivalaszottTerhelesKod > 0)
        q->Locate(L("terhelkod"), FKivalaszottTerhelesKod);
}

// The steps run from cheap to final: reel, current state of the charge, the user's choice of
// operation, then the booking. Nothing is booked before the last step, so each earlier return
// leaves the data as it was.
bool Tfrm_TekercsHozzaRendelesIgenyleshez::btnHozzarendelesClick()
{
    TTervixQuery* q = q_nyitott_terhelesek;
    if (!q->Active() || q->IsEmpty())
        return false;
    const int terhel = F(q, "terhelkod")->AsInteger();
    int tekercs = FTekercs_Kod;
    QString vonalkod;
    if (tekercs <= 0
        && !frmGetValue::GetBarCodeValue(L("Tekercs hozzárendelés"), L("Adja meg a vonalkódot"), vonalkod, 50))
        return false;
    if (!TekercsHozzaRendelesIgenyleshez::Tekercs_Ellenorzes(tekercs, vonalkod, F(q, "cikkkod")->AsInteger()))
        return false;
    // The list may have been open for a while, so the charge is read again: it can have been
    // deleted or changed state since.
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from terhel where kod = :kod")));
    t->ParamByName(L("kod"))->SetAsInteger(terhel);
    t->Open();
    if (t->IsEmpty()) {
        Hiba(L("A terhelés már nem található!"));
        return false;
    }
    const int allapot = F(t.get(), "allapot")->AsInteger();
    if (!TervixBizonylatGenerator::Terheles_Nyitott_Allapot(allapot)) {
        Hiba(L("A terhelés állapota megváltozott!"));
        return false;
    }
    int muvelet = 2, ag = 1;
    if (!TekMuvIgenylesUtan::TekMuvIgenylesUtan_Megnyitas(muvelet, FMGEP_Kod, ag))
        return false;
    // The operation numbers are the radio button indexes of Tfrm_TekMuvIgenylesUtan: 1 and 2 each
    // set a package state, and 0 passes 0 as the target state.
    const int cel = muvelet == 1   ? TervixCikkData::Csomag_Allapot_Gephez_Leforgatva
                    : muvelet == 2 ? TervixCikkData::Csomag_Allapot_Gepre_Rakva
                                   : 0;
    QString uzenet;
    if (!TerhelesAlabontas::Gyujtocsomag_Terheles(terhel, tekercs, uzenet, false, ag, FMGEP_Kod, cel)) {
        Hiba(uzenet);
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(L("Sikeres hozzárendelés!"));
    SetModalResult(mrOk);
    return true;
}

// Works from the scanned reel alone; the selected row and FTekercs_Kod play no part.
bool Tfrm_TekercsHozzaRendelesIgenyleshez::btnLeforgatasClick()
{
    QString vonalkod;
    if (!frmGetValue::GetBarCodeValue(L("Tekercs keresés leforgatáshoz"), L("Adja meg a vonalkódot"), vonalkod, 50))
        return false;
    QString kod;
    if (!Csomagkod(vonalkod, kod))
        return false;
    // Article 0 searches among all articles. The search skips reels without quantity, so a used-up
    // reel already ends here as not found.
    const int tekercs = TekercsHozzaRendelesIgenyleshez::Tekercs_Keresese(kod, 0);
    if (tekercs <= 0) {
        Hiba(L("Az adott tekercs nem található!"));
        return false;
    }
    // The checks throw, so a single handler shows whichever message comes first, and no
    // transaction has been started yet.
    try {
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(tekercs, true);
        cs.Csak_Aktiv_Lehet();
        QString selejt;
        if (cs.daCsomag_Tipus() != cTekercsTipus)
            throw Exception(L("A vonalkód nem sarzs cikkhez kapcsolódik!"));
        if (!(R4(cs.daSzamitott_Foglalas()) > 0))
            throw Exception(L("Ez a tekercs nincs igényléshez kötve!"));
        if (!(R4(cs.daMennyiseg()) > 0))
            throw Exception(L("A tekercs elfogyott!"));
        if (cs.daAllapot() == TervixCikkData::Csomag_Allapot_Gephez_Leforgatva
            || cs.daAllapot() == TervixCikkData::Csomag_Allapot_Gepre_Rakva)
            throw Exception(L("A tekercs már géphez van rendelve!"));
        if (TekercsAllapotok::TekercsSelejtDontesUzenet(cs.daAllapot(), selejt))
            throw Exception(selejt);
    } catch (const Exception& e) {
        Hiba(e.Message());
        return false;
    }
    TervixNaplo::Naploz(L("Tekercs leforgatása gépre: ") + QString::number(tekercs));
    TervixNaplo::Naploz(L("Tranzakció indítása."));
    try {
        // tr lives inside the try block, so it is already destroyed when the handler runs. Commit
        // is reached only if the operator's calls did not throw.
        TPgTransaction tr(GlobalPgConnection.data());
        // The operator is shared, and Kozos_Csomag_Operator(true) is called again after the work
        // on both the success and the error path; a new exit from this block needs the same call.
        TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        op->SetCsomagKod(tekercs);
        op->Csomag_Leforgatas_Erre_A_Gepre(FMGEP_Kod, false);
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        TervixNaplo::Naploz(L("Tranzakció lezárása."));
        tr.Commit();
        TervixNaplo::Naploz(L(" - kész."));
    } catch (const std::exception& e) {
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        TervixNaplo::Naploz(L("Tr. visszaforgatás: ") + ExceptionMessage(e));
        TervixNaplo::NaplozHiba(L("Nem sikerült a leforgatás. A hiba: ") + ExceptionMessage(e));
        Hiba(L("Nem sikerült a leforgatás. A hiba: ") + ExceptionMessage(e));
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(L("Sikeres leforgatás!"));
    SetModalResult(mrOk);
    return true;
}

// Only stores the choice; TekercsHozzaRendeles_Megnyitas hands it to the caller after mrOk. With
// no valid row the window stays open.
void Tfrm_TekercsHozzaRendelesIgenyleshez::btnKivalasztClick()
{
    TTervixQuery* q = q_nyitott_terhelesek;
    if (!q->Active() || q->IsEmpty() || F(q, "terhelkod")->AsInteger() <= 0)
        return;
    FKivalaszottTerhelesKod = F(q, "terhelkod")->AsInteger();
    SetModalResult(mrOk);
}
