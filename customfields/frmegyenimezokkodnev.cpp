/*
 * Maintains the entries of one list-type custom field and can replace one entry by another in the
 * stored values. The helper functions at the top work on a list query and a one-row query opened
 * by kod; a refresh remembers the current key and returns to it. The window takes its list
 * handling from a base class configured by EgyeniMezoKodNev and adds the replacement, which runs
 * as one transaction over EGYM_adat. KodNevSzerkesztes sets the property, fills the list, runs the
 * window and reports changes.
 */
#include "frmegyenimezokkodnev.h"

#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmgetvalue.h"

#include <QMenu>
#include <QVBoxLayout>

#include <memory>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

// A closed or empty list has no row to read, so -1 stands in for the key; the functions here test
// for a negative value and accept 0 as a key.
int ListaAktualisKod(TDataSet* aLista)
{
    if (!aLista->Active() || aLista->IsEmpty())
        return -1;
    return aLista->FieldByName(QStringLiteral("kod"))->AsInteger();
}

// The second search wins: with aElozo 5 and aKod 9 both present, the list ends on 9. With aKod -1
// it stays on 5.
void ListaKulcsMegtartasa(TDataSet* aLista, int aElozo, int aKod)
{
    if (aElozo >= 0)
        aLista->Locate(QStringLiteral("kod"), aElozo);
    if (aKod >= 0)
        aLista->Locate(QStringLiteral("kod"), aKod);
}

void ListaFrissites(TTervixQuery* aLista, const QString& aSql, int aPropKod, int aKod)
{
    // The key has to be read before Close, because a closed list gives -1 and the position would
    // be lost.
    const int elozo = ListaAktualisKod(aLista);
    aLista->Close();
    aLista->SetSQLText(aSql);
    aLista->ParamByName(QStringLiteral("pk"))->SetAsInteger(aPropKod);
    aLista->Open();
    ListaKulcsMegtartasa(aLista, elozo, aKod);
}

bool ListaNevBekerese(const QString& aCim, QString& ioNev)
{
    if (!frmGetValue::GetStringValue(aCim, QStringLiteral("Név"), ioNev, 250, false, true))
        return false;
    // Trimming serves only the test: a name of blanks is refused, but spaces around an accepted
    // name are not removed here.
    if (ioNev.trimmed().isEmpty()) {
        TervixShowMessage(QStringLiteral("A név nem lehet üres!"));
        return false;
    }
    return true;
}

bool ListaTetelMegnyitasa(TDataSet* aLista, TTervixQuery* aEgySor, const QString& aTablaCimke)
{
    if (ListaAktualisKod(aLista) < 0) {
        TervixShowMessage(QStringLiteral("Nincs egyetlen tétel sem rögzítve!"));
        return false;
    }
    TervixCommonTools::QueryNyitasKotelezo(aEgySor, {QStringLiteral("kod")}, aTablaCimke, {ListaAktualisKod(aLista)});
    return true;
}

// Collects the keys in list order, lets SorrendMozgatas move the current one and writes each key's
// new position. If 10, 20, 30 becomes 10, 30, 20, these keys get sorrend 1, 2, 3. The list is not
// re-read here; showing the new order is left to the caller.
void ListaSorrendIras(TDataSet* aLista, TTervixQuery* aEgySor, int aIrany)
{
    if (!aLista->Active() || aLista->RecordCount() <= 1)
        return;
    const int kod = ListaAktualisKod(aLista);
    QList<int> kodok;
    for (aLista->First(); !aLista->Eof(); aLista->Next())
        kodok << aLista->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The loop leaves the cursor at the end, so the user's row is found again, also for the case
    // where nothing moves.
    aLista->Locate(QStringLiteral("kod"), kod);
    if (!SorrendMozgatas(kodok, kod, aIrany))
        return;
    // The new order is written whole or not at all.
    TPgTransaction tr(DefaultPgConnection());
    for (int i = 0; i < kodok.size(); ++i) {
        // A key whose row no longer opens is skipped without closing the gap: if the second of
        // three is gone, the others get 1 and 3.
        if (TervixCommonTools::QueryNyitasParameterekkel(aEgySor, {QStringLiteral("kod")}, {kodok[i]}) <= 0)
            continue;
        aEgySor->Edit();
        aEgySor->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(i + 1);
        aEgySor->Post();
    }
    tr.Commit();
    aEgySor->Close();
}

// --- Tfrm_EgyeniMezok_KodNev ------------------------------------------------------------------------

namespace {

// Tells the base window where the data lives: entries in EGYM_kodnev belong to a property through
// prop_kod, and stored values are in EGYM_adat.
const TKodNevCsalad EgyeniMezoKodNev{
    .AblakNev = "frm_EgyeniMezok_KodNev", .Meret = QSize(520, 460), .KodNevTabla = QStringLiteral("EGYM_kodnev"),
    .SzuloMezo = QStringLiteral("prop_kod"), .AdatTabla = QStringLiteral("EGYM_adat"), .RacsNev = "g", .NezetNev = "gv",
    .FelGombNev = "BitBtn5", .KerdesIkon = 32};

}  // namespace

Tfrm_EgyeniMezok_KodNev::Tfrm_EgyeniMezok_KodNev(QObject* AOwner)
    : TKodNevAblakAlap(AOwner, EgyeniMezoKodNev), g(FRacs), gv(FNezet), BitBtn5(FFelGomb)
{
    tl->AfterPost = [this](TDataSet*) { FValtozott = true; };
    tl->AfterDelete = [this](TDataSet*) { FValtozott = true; };
    TLayoutGroup* csere = dxLayoutControl1->AddGroup(ldHorizontal);
    luc_csere_erre = new TcxLookupComboBox();
    luc_csere_erre->setObjectName(QStringLiteral("luc_csere_erre"));
    luc_csere_erre->SetListSource(dso_ql);
    luc_csere_erre->SetKeyFieldNames(QStringLiteral("kod"));
    luc_csere_erre->SetListFieldNames(QStringLiteral("nev"));
    csere->AddItem(luc_csere_erre, QStringLiteral("Cserélje le erre:"));
    b_csere = new TButton(QStringLiteral("Csere"));
    b_csere->setObjectName(QStringLiteral("b_csere"));
    csere->AddItem(b_csere, QString(), ahRight);
    p_spec->addAction(QStringLiteral("Választható opció átmozgatása másik tulajdonsághoz"));
    connect(b_csere, &QPushButton::clicked, this, [this] { b_csereClick(); });
}

Tfrm_EgyeniMezok_KodNev::~Tfrm_EgyeniMezok_KodNev() = default;

// Has to run before the list is filled and before a replacement, which takes the property's key
// from FPropLeiro. mezo is needed only as an output argument of TipusAdatai.
void Tfrm_EgyeniMezok_KodNev::SetPropLeiro(const TTVEPropLeiro& aLeiro)
{
    FPropLeiro = aLeiro;
    QString mezo;
    bool lista = false;
    TipusAdatai(aLeiro.Tipus, mezo, lista);
    TulajdonsagBeallitasa(aLeiro.Kod, aLeiro.Nev, lista);
}

// Replaces the current entry by the one chosen in the combo, for this property only. Right, keys
// and two confirmations are checked before the transaction starts. The old entry itself stays in
// the code list; only stored values change.
void Tfrm_EgyeniMezok_KodNev::b_csereClick()
{
    if (!TervixJogok::VanJogosultsag(1868)) {
        TervixErrorMessage(QStringLiteral("Önnek nincs joga a csere funkcióhoz!"));
        return;
    }
    const QVariant cel = luc_csere_erre->EditValue();
    // No choice becomes 0, which the test below rejects together with the -1 of an empty list.
    const int ujKod = (cel.isValid() && !VarIsNull(cel)) ? cel.toInt() : 0;
    const int regiKod = AktualisKod();
    // Equal keys must stop here: with 7 for both, each record holding 7 would count as holding old
    // and new, and the delete would remove the value altogether.
    if (ujKod <= 0 || regiKod < 0 || ujKod == regiKod)
        return;
    const QString regiNev = ql->FieldByName(QStringLiteral("nev"))->AsString();
    const QString ujNev = luc_csere_erre->TextOfKey(ujKod);
    const QStringList elso = {
        QStringLiteral("Ön szeretné lecserélni az adatsorokban ezt az értéket:"), QStringLiteral("  - ") + regiNev,
        QStringLiteral("erre az értékre:"), QStringLiteral("  - ") + ujNev, QString(), QStringLiteral("Megjegyzés: "),
        QStringLiteral("Az ilyen típusú csere problémákat okozhat a megjelenítésben/rögzítésben, "
                       "amíg minden kliens nem frissített."),
        QStringLiteral("A csere fizikálisan módosítja az érték előfordulását a táblákban, és nem visszavonható!"),
        QStringLiteral("A csere jogkörhözhoz kötött. Az illetéktelen cseréből származó károkért "
                       "nem tudunk felelősséget vállalni!"),
        QString(),
        QStringLiteral("Ha megértette az itt leírtakat és valóban cserélni szeretné az értéket, kérem nyomja meg az "
                       "\"IGEN\" gombot!"),
        QStringLiteral("Minden más esetben válassza a \"NEM\" gombot!")};
    if (!TervixQuestion(elso.join(QLatin1Char('\n'))))
        return;
    const QStringList masodik = {QStringLiteral("Kérem, hogy erősítse meg, hogy elvégzi a cserét:"), QStringLiteral("Erről:"),
                                 QStringLiteral("  - ") + regiNev, QStringLiteral("erre az értékre:"),
                                 QStringLiteral("  - ") + ujNev, QString(), QStringLiteral("Tényleg ezt szeretné?")};
    if (!TervixQuestion(masodik.join(QLatin1Char('\n'))))
        return;
    const QString regiSzoveg = QString::number(regiKod) + QStringLiteral(" - ") + regiNev;
    const QString ujSzoveg = QString::number(ujKod) + QStringLiteral(" - ") + ujNev;
    TervixNaplo::Naploz(QStringLiteral("Egyéni mező érték csere: \nRégi: ") + regiSzoveg + QStringLiteral("\nÚj: ") + ujSzoveg);
    TervixNaplo::Naploz(QStringLiteral("Tr. indítás."));
    const QStringList nevek = {QStringLiteral("pk"), QStringLiteral("lk_regi"), QStringLiteral("lk_uj")};
    const QVariantList ertekek = {FPropLeiro.Kod, regiKod, ujKod};
    QString temp;
    try {
        TervixQuery::StartTransaction();
        TervixNaplo::Naploz(QStringLiteral("Előfordulás keresése ott, ahol a régi és az új érték is szerepel."));
        TervixQuery::UniqueTempTableName(temp);
        const QString tempQ = TPgConnection::QuoteIdent(temp);
        TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + tempQ + QStringLiteral(" (kapcsolt_kod integer)"));
        // Collects the records that hold both values. Say 7 is replaced by 9, record 1 has 7, and
        // record 2 has 7 and 9: only 2 gets into the temporary table, the delete drops its 7, and
        // the update then turns the 7 of record 1 into 9.
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into ") + tempQ +
                QStringLiteral(" select distinct a.kapcsolt_kod from EGYM_adat a where a.prop_kod = :pk and "
                               "a.ertek_lookup = :lk_regi and exists (select 1 from EGYM_adat b where b.prop_kod = :pk "
                               "and b.ertek_lookup = :lk_uj and b.kapcsolt_kod = a.kapcsolt_kod)"),
            nevek, ertekek);
        QVariant db;
        TervixQuery::GetSQLValue(QStringLiteral("select count(*) from ") + tempQ, QString(), db);
        const int par = db.toInt();
        TervixNaplo::Naploz(QStringLiteral("Elemek száma: ") + QString::number(par));
        TervixNaplo::Naploz(QStringLiteral("Ezen elemekből a régiek törlése."));
        // Has to run before the update, otherwise a record holding both values would end up with
        // the new one twice. It counts rows while par counts records, so the two numbers may
        // differ.
        const int torolt = TervixQuery::ExecSQLParams(
            QStringLiteral("delete from EGYM_adat where prop_kod = :pk and ertek_lookup = :lk_regi and kapcsolt_kod in "
                           "(select kapcsolt_kod from ") + tempQ + QStringLiteral(")"),
            {QStringLiteral("pk"), QStringLiteral("lk_regi")}, {FPropLeiro.Kod, regiKod});
        TervixNaplo::Naploz(QStringLiteral("Elemszám: ") + QString::number(torolt));
        TervixNaplo::Naploz(QStringLiteral("Tulajdonság kód: ") + QString::number(FPropLeiro.Kod));
        const int modositott = TervixQuery::ExecSQLParams(
            QStringLiteral("update EGYM_adat set ertek_lookup = :lk_uj where prop_kod = :pk and ertek_lookup = :lk_regi"),
            nevek, ertekek);
        TervixNaplo::Naploz(QStringLiteral("Elemszám: ") + QString::number(modositott));
        // The table was created inside the transaction, so in PostgreSQL a rollback removes it as
        // well and the catch block need not drop it.
        TervixQuery::ExecSQLText(QStringLiteral("drop table ") + tempQ);
        const QStringList naplo = {
            QStringLiteral("Kód/név csere."), QStringLiteral("Erről: ") + regiSzoveg, QStringLiteral("Erre: ") + ujSzoveg,
            QStringLiteral("Rekordok száma, ahol régi és új változat is szerepel: ") + QString::number(par),
            QStringLiteral("Eltávolított régi rekordok száma: ") + QString::number(torolt),
            QStringLiteral("Módosított (átnevezett) rekordok száma: ") + QString::number(modositott)};
        // Written before the commit, so if this step throws, the replacement is rolled back too.
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, QStringLiteral("EGYM_KODNEV_CSERE"),
                                                        QString::number(regiKod), naplo.join(QLatin1Char('\n')));
        TervixNaplo::Naploz(QStringLiteral("Tr. mentése."));
        TervixQuery::CommitTransaction();
        TervixNaplo::Naploz(QStringLiteral(" - kész."));
    } catch (const Exception& e) {
        // The rollback reports its own error in hiba, so the message shown to the user is still
        // that of the original exception.
        QString hiba;
        TervixQuery::TryRollbackTransaction(hiba);
        TervixNaplo::Naploz(QStringLiteral("Tr. vissza: ") + hiba);
        TervixNaplo::NaplozHiba(e.Message());
        TervixErrorMessage(QStringLiteral("Hiba a csere során: \n") + e.Message());
    }
    TervixNaplo::Naploz(QStringLiteral("Egyéni mező érték csere funkció vége."));
    // Runs after success and failure alike. The replacement does not delete the old entry, so its
    // key can be selected again.
    Frissites(regiKod);
}

bool KodNevSzerkesztes(const TTVEPropLeiro& aLeiro, bool aMenu)
{
    std::unique_ptr<Tfrm_EgyeniMezok_KodNev, TFormDeleter> form(new Tfrm_EgyeniMezok_KodNev());
    if (aMenu) {
        form->g->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* menu = form->p_spec;
        QWidget* grid = form->g;
        // The signal gives a point within the grid, while popup expects screen coordinates. With
        // menu as the context object, the connection ends when the menu is destroyed.
        QObject::connect(form->g, &QWidget::customContextMenuRequested, menu,
                         [menu, grid](const QPoint& p) { menu->popup(grid->mapToGlobal(p)); });
    }
    form->SetPropLeiro(aLeiro);
    form->Frissites(-1);
    form->ShowModal();
    return form->Valtozott();
}
